/*
 * Hosts the three pages of the battle pass and opens the one asked for. Its static methods let
 * entries, popups and purchase callbacks refresh the screen without holding a pointer to it.
 */
#include "progress/pass/ZhanLingPanel.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/RewardDetailPanel.h"

namespace wuguan {

REGISTER_SCREEN(ZhanLingPanel);

void ZhanLingPanel::OnInit() {
  for (const Node& page : {daily_.Self(), weekly_.Self(), levels_.Self()})
    RecycleList.push_back(page.Find("Trans_List"));
}

void ZhanLingPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ZhanLingPanel::OnOpen() {
  switch (Data().Panel) {
    case ZhanLingPanelData::kWeekly: return weekly_.OpenPanel();
    case ZhanLingPanelData::kLevels: return levels_.OpenPanel();
    // Any other value of Panel opens the daily page.
    default: return daily_.OpenPanel();
  }
}

void ZhanLingPanel::Redraw() {
  auto* screen = PanelDock::GetOpenPanel<ZhanLingPanel>();
  if (!screen) return;
  // Hidden pages are skipped.
  if (screen->daily_.Self().Active()) screen->daily_.RefreshData();
  if (screen->weekly_.Self().Active()) screen->weekly_.RefreshData();
  if (screen->levels_.Self().Active()) screen->levels_.RefreshData();
}

void ZhanLingPanel::ShowPayout(const ZhanLing::Payout& payout) {
  // A refusal ends here without a redraw, as nothing was claimed. An empty payout without a
  // refusal goes on and does redraw.
  if (payout.Refusal) return GameToolsSystem::Tip(*payout.Refusal);
  if (!payout.Paid.empty()) RewardDetailPanel::Present(payout.Paid);
  Redraw();
}

}  // namespace wuguan
