/*
 * Shows one chest, given by period and index, and opens it through ZhanLing::OpenChest. The chest
 * and points are read again at each drawing, so the button follows the save.
 */
#include "progress/pass/ZhanLingRewardDetailPanel.h"

#include "frame/ui/PanelDock.h"
#include "progress/pass/ZhanLingPanel.h"
#include "progress/tasks/RewardCells.h"

namespace wuguan {

REGISTER_SCREEN(ZhanLingRewardDetailPanel);

void ZhanLingRewardDetailPanel::ButtonAddListener() {
  OnClick("Btn_Get", [this] { Claim(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ZhanLingRewardDetailPanel::ShowChest() const {
  const ZhanLing::Chest chest = ZhanLing::Chests(Data().Period).at(Data().Chest);
  const int points = ZhanLing::Points(Data().Period);
  ShowRewardCells(Find("Ept_Reward"), chest.Reward);
  MyText(Find("Text_Need")).Format(points, chest.JiFen);
  // Colour alone; a tap on the grey button still reaches OpenChest, which answers with a refusal.
  Find("Btn_Get").SetLook(!chest.Opened && points >= chest.JiFen ? "red" : "grey");
  MyText(Find("Btn_Get/Text_Label")).Text(chest.Opened ? 1 : 0);
}

void ZhanLingRewardDetailPanel::Claim() {
  const ZhanLing::Payout payout = ZhanLing::OpenChest(Data().Period, Data().Chest);
  ZhanLingPanel::ShowPayout(payout);
  if (payout.Refusal) return;
  // After a daily chest the popup closes; after a weekly one it stays and redraws the chest as
  // opened.
  Data().Period == ZhanLing::Period::Daily ? CloseSelf() : ShowChest();
}

}  // namespace wuguan
