/*
 * Draws the daily or weekly task page, depending on its period: the sorted tasks, the points bar
 * and the chests. Tapping a chest opens its detail popup, where it is claimed.
 */
#include "progress/pass/ZhanLingTaskPage.h"

#include "frame/ui/PanelDock.h"
#include "progress/pass/Ept_Task.h"
#include "progress/pass/ZhanLingRewardDetailPanel.h"

namespace wuguan {
namespace {

// Full marks of the points bars. They are fixed here and not derived from the chest tables, so a
// change to the highest chest needs a matching change here.
constexpr int kDailyGoal = 100;
constexpr int kWeeklyGoal = 500;

}  // namespace

void ZhanLingTaskPage::RefreshData() {
  tasks_.RefreshData<Ept_Task>(ZhanLing::Tasks(period_));
  const int points = ZhanLing::Points(period_);
  const int goal = period_ == ZhanLing::Period::Daily ? kDailyGoal : kWeeklyGoal;
  MyText(Find("Text_JiFen")).Format(points, goal);
  Slider(Find("Sld_JiFen")).SetShare(points, goal);
  RefreshTreasure();
}

void ZhanLingTaskPage::RefreshTreasure() const {
  const std::vector<ZhanLing::Chest> chests = ZhanLing::Chests(period_);
  const std::vector<Node> buttons = Find("Treasures").Children();
  // Stops at the shorter of the two lists; buttons beyond the last chest are left as they are.
  for (int i = 0; i < std::min(std::ssize(chests), std::ssize(buttons)); ++i) {
    const ZhanLing::Chest& chest = chests[i];
    const Button button = buttons[i];
    Image(button.Find("Img_Treasure")).SetSprite(chest.Opened ? "Img_TreasureOpen" : "Img_Treasure");
    button.Find("Img_Light").SetActive(!chest.Opened && ZhanLing::Points(period_) >= chest.JiFen);
    MyText(button.Find("Text_Need")).Format(chest.JiFen);
    // The popup gets the position, not the chest, and looks it up again.
    button.OnClick([period = period_, i] { PanelDock::OpenPanel<ZhanLingRewardDetailPanel>({period, i}); });
  }
}

}  // namespace wuguan
