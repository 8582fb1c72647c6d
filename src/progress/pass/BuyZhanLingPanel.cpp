/*
 * Shows the pass's levels, the points towards the next one, the days left in the season and the
 * button for the paid track. RefreshData builds it all from the saved task record and ZhanLing's
 * progress. A finished purchase saves the pass and redraws through ZhanLingPanel, which finds the
 * open screen again.
 */
#include "progress/pass/BuyZhanLingPanel.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "online/shops/PurchaserSystem.h"
#include "persistence/SaveSystem.h"
#include "progress/pass/Ept_ZhanLing.h"
#include "progress/pass/ZhanLingPanel.h"
#include "progress/pass/ZhanLingQuestionPanel.h"
#include "progress/tasks/ReputationBar.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// Turns the level rows into list entries, with the offer to buy a level placed before the first
// row not yet reached. With reached = 3 the order is rows 0 to 2, the offer for row 3, then row 3
// itself. There is no offer at reached = 0, nor once all rows are reached.
std::vector<Ept_ZhanLing::Entry> GetData(const TaskSave& save, int reached) {
  std::vector<Ept_ZhanLing::Entry> entries;
  const auto& rows = PropertyZhanLingLevelManager::Load().Rows();
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (i > 0 && i == reached) entries.push_back({.Row = &rows[i], .Marker = true});
    // A saved track may be shorter than the table; levels beyond its end count as unclaimed.
    const auto claimed = [i](const std::vector<bool>& track) { return i < std::ssize(track) && track[i]; };
    entries.push_back(
        {&rows[i], claimed(save.ZhanLingReward1), claimed(save.ZhanLingReward2), save.BuyZhanLing});
  }
  return entries;
}

void BuyPass() {
  if (SaveSystem().LoadTask().BuyZhanLing) return GameToolsSystem::Tip(ExcelTextType::RepeatBuy);
  // The pass is saved in the callback, not here, because the purchase has yet to go through when
  // this call is made.
  PurchaserSystem::Instance().BuyConsumable(PurchaserSystem::kZhanLing, [] {
    SaveSystem().SaveTaskBuyZhanLing();
    ZhanLingPanel::Redraw();
  });
}

}  // namespace

void BuyZhanLingPanel::OnOpen() {
  OnClick("Btn_Question", [] { PanelDock::OpenPanel<ZhanLingQuestionPanel>(); });
  OnClick("Btn_Buy", BuyPass);
  RefreshData();
}

void BuyZhanLingPanel::RefreshData() {
  const TaskSave save = SaveSystem().LoadTask();
  const auto progress = ZhanLing::Progress();
  levels_.RefreshData<Ept_ZhanLing>(GetData(save, progress.Level));
  MyText(Find("Text_Level")).Format(progress.Level);
  const bool top = progress.Level >= PropertyZhanLingLevelManager::Load().Count();
  ReputationBar::ShowShare(Find("Text_JiFen"), Find("Sld_JiFen"), ZhanLing::PassPoints(),
                           top ? 0 : progress.NextLevel->GetJiFen());
  MyText(Find("Text_Season"))
      .Format(ZhanLing::DaysLeft(), ExcelSystem::GetConstInt(ConstType::ZhanLingExpiryDate));
  // Grey is a look and doesn't block the tap; BuyPass answers it with the RepeatBuy tip.
  Find("Btn_Buy").SetLook(save.BuyZhanLing ? "grey" : "red");
  MyText(Find("Btn_Buy/Text_Label")).Text(save.BuyZhanLing ? 1 : 0);
}

}  // namespace wuguan
