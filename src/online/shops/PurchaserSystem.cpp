/*
 * Grants premium goods and free claims. A purchase stores its callback, turns the good's number
 * into a name and then into a table row, adds the YuanBao and ends in Finish, which runs the
 * callback. Free claims take a path of their own through an advert and never touch the stored
 * callback.
 */
#include "online/shops/PurchaserSystem.h"

#include "engine/system/Runtime.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/shop/PropertyIapShop.h"

namespace wuguan {
namespace {

constexpr int kFirstClaimFactor = 2;

void GrantYuanBao(int count) {
  const PropertyType stack(PropertyPropertyType::YuanBao, count);
  DataManager().AddProperty(stack);
  RewardDetailPanel::Present({stack});
}

bool FreeClaimAllowed() {
  if (SaveSystem().LoadCurrency().FreeYuanBaoTime > 0) return true;
  GameToolsSystem::Tip(ExcelTextType::LackTime);
  return false;
}

}  // namespace

PurchaserSystem& PurchaserSystem::Instance() { return Runtime::State<PurchaserSystem>(); }

void PurchaserSystem::BuyConsumable(int idNum, std::function<void()> doAfterBuySuccess) {
  doAfterBuySuccess_ = std::move(doAfterBuySuccess);
  // Goods count from 1 and the enum from 0, so good 3 becomes YuanBao_680.
  if (idNum >= 1 && idNum <= kZhanLing) GetYuanBao(NameOf(static_cast<PurchaserType>(idNum - 1)));
}

void PurchaserSystem::GetYuanBao(std::string_view id) {
  const std::optional<PurchaserType> good = EnumNamed<PurchaserType>(id);
  if (!good) return;
  // The pass is no YuanBao tier, so it has to leave before the lookups by tier.
  if (good == PurchaserType::ZhanLing) return Finish();
  const auto tier = static_cast<std::size_t>(*good);
  GetYuanBao(SaveSystem().LoadCurrency().FirstYuanBaoPay.at(tier),
             PropertyIapShopManager::Load().Rows().at(tier));
}

void PurchaserSystem::GetYuanBao(bool first, const PropertyIapShop& tier) {
  // A count of 60 is granted as 120 on the first claim; the flag is then cleared, so the next one
  // gives 60.
  GrantYuanBao(tier.GetCount() * (first ? kFirstClaimFactor : 1));
  if (first) SaveSystem().SaveCurrencyFirstYuanBaoPayFalse(tier.GetID() - 1);
  Finish();
}

void PurchaserSystem::Finish() {
  // The member is emptied before the call, so a callback that starts another purchase can store
  // its own without losing it.
  if (const auto callback = std::exchange(doAfterBuySuccess_, {})) callback();
}

void PurchaserSystem::ClaimFreeYuanBao() {
  if (!FreeClaimAllowed()) return;
  ADSystem::PlayAd(
      [] {
        // The count may have changed while the advert played, so it is checked once more before
        // anything is granted.
        if (!FreeClaimAllowed()) return;
        // Counted first, so that whoever hears of the new balance sees the new count too.
        SaveSystem().SaveCurrencyFreeYuanBaoTimeDeduct();
        GrantYuanBao(ExcelSystem::GetConstInt(ConstType::FreeYuanBaoValue));
      },
      AdPosition::FreeYuanBao);
}

}  // namespace wuguan
