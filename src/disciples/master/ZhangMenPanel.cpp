/*
 * Shows the hall master's screen with the hall's name, reputation and talent slots, and the panel
 * that renames the hall. ZhangMenPanel loads the record on opening and hands the same shared
 * object to its slots and to the rename panel. A change made there is therefore already in memory
 * when Refresh redraws the screen.
 */
#include "disciples/master/ZhangMenPanel.h"

#include "combat/equipment/BagPanel.h"
#include "disciples/master/ZhangMenTalentPanel.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"
#include "progress/tasks/ReputationBar.h"
#include "progress/tasks/ReputationDetailPanel.h"
#include "tables/ExcelSystem.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

REGISTER_SCREEN(ZhangMenPanel);
REGISTER_SCREEN(ChangeWuGuanNamePanel);

void Ept_ZhangMenTalent::Init(const SharedMaster& master) const {
  // A name ending in '3' gives number 3, which is index 2 in GetTalents. Just one character is
  // read, so this works for slots 1 to 9 only.
  const int number = ComponentName().back() - '0';
  const bool open = number <= ZhangMenRules::OpenSlots();
  // Null both for a locked slot and for an open one with nothing in it; the lines below tell the
  // two apart by `open`.
  const PropertyTalent* talent = open ? master->GetTalents().at(number - 1) : nullptr;
  const auto& line = Find("Ept_PropertySkill").Bind<Ept_PropertySkill>();
  talent ? line.Init(*talent) : line.Init(FixedText("Ept_ZhangMenTalent.Slot", number));
  Find("Img_Plus").SetActive(open && !talent);
  Find("Ept_Lock").SetActive(!open);
  MyText(Find("Text_LockDes")).Format(PropertyHonorLevelManager::Load().GetTalentPositionNeedLevel(number));
  // The handler copies `open` as it was when the slot was drawn, so a slot unlocked later still
  // refuses until Init runs again. Its copy of `master` keeps the record alive.
  Button(Self()).OnClick([=] {
    if (!open) return GameToolsSystem::Tip(ExcelTextType::LackReputation);
    PanelDock::OpenPanel<ZhangMenTalentPanel>({number - 1, master});
  });
}

// The flag and the portrait answer no tap; the title, character and ranking buttons are hidden.
void ZhangMenPanel::ButtonAddListener() {
  OnClick("Btn_Bag", [] { PanelDock::OpenPanel<BagPanel>(); });
  OnClick("Btn_Reputation", [] { PanelDock::OpenPanel<ReputationDetailPanel>(); });
  OnClick("Btn_ChangeWuGuanName", [this] { PanelDock::OpenPanel<ChangeWuGuanNamePanel>({zhangMenSystem_}); });
}

void ZhangMenPanel::OnOpen() {
  // Must come before Refresh, which reads the record. Each opening loads it anew from the save.
  zhangMenSystem_ = std::make_shared<ZhangMenSystem>();
  const int reputation = DataManager().GetReputation();
  const auto& level = PropertyHonorLevelManager::Load().GetHonorLevel(reputation);
  const auto* next = PropertyHonorLevelManager::Load().GetNextHonorLevel(reputation);
  MyText(Find("Text_ReputationLevel")).Format(level.GetID());
  // At the highest reputation level no further one exists, and 0 is passed as the goal.
  ReputationBar::ShowShare(Find("Text_Reputation"), Find("Sld_Reputation"), reputation,
                           next ? next->GetHonor() : 0);
  Refresh();
}

// Leaves the reputation alone, since renaming does not touch it; OnOpen draws that part.
void ZhangMenPanel::Refresh() const {
  const auto& record = zhangMenSystem_->GetZhangMenData();
  Label(Find("Btn_Flag/Text_Title")).SetText(Tools::GetVerticalString(record.WuGuanTitle));
  Label(Find("Text_WuGuanName")).SetText(zhangMenSystem_->ShownWuGuanName());
  for (const Node& slot : Find("Slots").Children()) slot.Bind<Ept_ZhangMenTalent>().Init(zhangMenSystem_);
}

void ChangeWuGuanNamePanel::ButtonAddListener() {
  IF_ChangeName.SetCharacterLimit(ExcelSystem::GetConstInt(ConstType::WuGuanNameCharacterLimit));
  CloseOn("Btn_GiveUp");
  OnClick("Btn_Confirm", [this] {
    // A refused name or an unpaid price keeps the panel open with the text still in the field.
    if (!ZhangMenRules(*Data().ZhangMenSystem).Rename(IF_ChangeName.GetText())) return;
    // The name is also on display in the hall master's screen and in the main hall; either may be
    // absent, so each is looked up first.
    if (auto* screen = PanelDock::GetOpenPanel<ZhangMenPanel>()) screen->Refresh();
    if (const MainPanel* hall = MainPanel::Current()) hall->MartialClub.ShowHallName();
    CloseSelf();
  });
}

void ChangeWuGuanNamePanel::OnOpen() {
  // Exactly one of the two texts is shown: the free notice at a cost of 0, the price above it.
  const int cost = ZhangMenRules(*Data().ZhangMenSystem).RenameCost();
  IF_ChangeName.SetText("");
  Find("Text_Free").SetActive(cost == 0);
  Find("Text_Cost").SetActive(cost > 0);
  Find("Text_Cost").Bind<TextAdapt>().Show(PropertyPropertyType::YuanBao, cost, true);
}

}  // namespace wuguan
