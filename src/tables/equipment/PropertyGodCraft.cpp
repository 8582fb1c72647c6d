/*
 * Lists an artefact's effects as stored texts and decodes a number only when a caller asks an
 * entry for it.
 */
#include "tables/equipment/PropertyGodCraft.h"

#include "frame/kit/DataEncryptManager.h"

namespace wuguan {

int PropertyGodCraft::ShenQi::GetValue() const { return DataEncryptManager::StringToIntDecoder(Value); }
int PropertyGodCraft::ShenQi::GetValueGrowth() const {
  return DataEncryptManager::StringToIntDecoder(ValueGrowth);
}

std::vector<PropertyGodCraft::ShenQi> PropertyGodCraft::GetEffect() const {
  std::vector<ShenQi> effects = {{ShenQiEffect::Lucky, Lucky(), LuckyGrowth()},
                                 {ShenQiEffect::WaiBai, WaiBai(), WaiBaiGrowth()},
                                 {ShenQiEffect::NeiBai, NeiBai(), NeiBaiGrowth()},
                                 {ShenQiEffect::QingBai, QingBai(), QingBaiGrowth()}};
  // All four effects are listed first and the blank ones then drop out: with only Lucky and
  // QingBai filled, two entries remain, Lucky first.
  std::erase_if(effects, [](const ShenQi& effect) { return IsBlank(effect.Value); });
  return effects;
}

}  // namespace wuguan
