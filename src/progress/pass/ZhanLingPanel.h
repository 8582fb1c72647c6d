#pragma once

#include "frame/ui/PanelKit.h"
#include "progress/pass/BuyZhanLingPanel.h"
#include "progress/pass/ZhanLingTaskPage.h"

namespace wuguan {

struct ZhanLingPanelData {
  enum Page { kDaily = 1, kWeekly, kLevels };
  int Panel = kDaily;
};

// The battle pass: daily tasks, weekly tasks and the season's levels.
class ZhanLingPanel : public Panel<ZhanLingPanelData> {
 public:
  using Panel::Panel;

  static constexpr GameFunction kFunction = GameFunction::ZhanLing;

  // Brings the open page up to date, if the screen is still there.
  static void Redraw();
  // Tells the player what a claim has paid, or why it was refused.
  static void ShowPayout(const ZhanLing::Payout& payout);

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;

  IPanelBuildingsMark tabs_;
  ZhanLingTaskPage& daily_ = Find("ZhanLingDailyTaskPanel")
                                 .Bind<ZhanLingTaskPage>(&tabs_, Find("Btn_Daily"), ZhanLing::Period::Daily);
  ZhanLingTaskPage& weekly_ =
      Find("ZhanLingWeeklyTaskPanel")
          .Bind<ZhanLingTaskPage>(&tabs_, Find("Btn_Weekly"), ZhanLing::Period::Weekly);
  BuyZhanLingPanel& levels_ = Find("BuyZhanLingPanel").Bind<BuyZhanLingPanel>(&tabs_, Find("Btn_Levels"));
};

}  // namespace wuguan
