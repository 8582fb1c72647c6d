/*
 * Shows the ore shed and collects from it. OnOpen draws one snapshot of the haul and the mining
 * level; a collect button takes a fresh snapshot in GetMine and hands it to IdleMining::Collect,
 * at once or after an advert.
 */
#include "combat/forge/MineHangUpPanel.h"

#include "combat/forge/IdleMining.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"
#include "tables/mining/PropertyCaiKuang.h"

namespace wuguan {

REGISTER_SCREEN(MineHangUpPanel);

void MineHangUpPanel::ButtonAddListener() {
  OnClick("Btn_Get", [this] { GetMine(false); });
  OnClick("Btn_AdGet", [this] { GetMine(true); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void MineHangUpPanel::OnOpen() {
  const IdleMining::Haul haul = IdleMining::Current();
  FactoryManager::RecycleAllChild(RecycleList);
  for (const PropertyType& stack : haul.stacks) {
    FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(Reward.Content()).Init(stack);
  }
  Text_Time.Format(Tools::TimeStr(haul.seconds, false));

  const int experience = DataManager().GetPropertyNum(PropertyPropertyType::CaiKuangJingYan);
  const auto progress = PropertyCaiKuangManager::Load().GetPropertyCaiKuang(experience);
  // At the top level the next level's requirement is no higher than the experience; the flag then
  // picks text variant 1 in place of 0.
  const bool atTop = progress.NextLevel.GetExp() <= experience;
  Text_Level.Format(progress.Level.GetID());
  Text_Process.Text(MakeTextArguments(experience, progress.NextLevel.GetExp()), atTop);
  Sld_Process.SetShare(experience, progress.NextLevel.GetExp());
}

void MineHangUpPanel::GetMine(bool byAdvert) const {
  const IdleMining::Haul haul = IdleMining::Current();
  if (!haul.HasOre()) return GameToolsSystem::Tip(ExcelTextType::NoWine);
  // The haul is copied in, so an advert doubles what was there at the tap and not what grew
  // meanwhile. If it was collected in the meantime, Collect returns nothing and no reward is
  // shown.
  const auto collect = [haul, factor = byAdvert ? 2 : 1] {
    const std::vector<PropertyType> paid = IdleMining::Collect(haul, factor);
    if (paid.empty()) return;
    // Closes by name, since the panel may be gone when the advert ends.
    PanelDock::ClosePanel(TypeName<MineHangUpPanel>());
    RewardDetailPanel::Present(paid, FixedText("RewardDetailPanel.FromMine"));
  };
  byAdvert ? ADSystem::PlayAd(collect, AdPosition::MineHangUp) : collect();
}

}  // namespace wuguan
