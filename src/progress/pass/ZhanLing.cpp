/*
 * Holds the rules of the battle pass: it reads tasks, chests and levels from the save and the
 * tables, and pays out claims. A claim is first marked in the save, and the stacks are paid just
 * when that succeeds, so repeating it pays nothing more. Pay then adds the goods and refreshes the
 * red dot of the part concerned. Points for the day, the week and the pass are kept as ordinary
 * properties in DataManager.
 */
#include "progress/pass/ZhanLing.h"

#include <algorithm>

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "progress/tasks/RewardCells.h"
#include "tables/tasks/PropertyDailyTask.h"
#include "tables/tasks/PropertyDailyTaskBox.h"
#include "tables/tasks/PropertyTaskBonus.h"
#include "tables/tasks/PropertyWeeklyTask.h"
#include "tables/tasks/PropertyWeeklyTaskBox.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// A null row, from a task that the table doesn't list, gives no reward.
template <class Row>
ZhanLing::Stacks BonusOf(const Row* row) {
  return row ? StacksOf(PropertyTaskBonusManager::Load().GetReward(row->BonusGroup())) : ZhanLing::Stacks();
}

template <class Manager>
std::vector<ZhanLing::Chest> ChestsOf(const std::vector<bool>& opened) {
  std::vector<ZhanLing::Chest> chests;
  for (const auto& row : Manager::Load().Rows()) {
    // Opened flags are matched to rows by position, and chests.size() is the index of the row at
    // hand. Rows past the end of the flags count as closed.
    const bool open = chests.size() < opened.size() && opened[chests.size()];
    chests.push_back({row.GetID(), row.GetJiFen(), BonusOf(&row), open});
  }
  return chests;
}

ZhanLing::Payout Pay(ZhanLing::Stacks stacks, RedPointTreeDetailType dot) {
  // Must come before the return, which moves the stacks away.
  DataManager().AddProperty(stacks);
  RedPoints::Refresh(RedPointTreeType::ZhanLing, dot);
  return {std::move(stacks)};
}

}  // namespace

std::vector<Task> ZhanLing::Tasks(Period period) {
  const TaskSave save = SaveSystem().LoadTask();
  std::vector<Task> tasks = period == Period::Daily ? save.DailyTasks : save.WeeklyTasks;
  // Sorting by state relies on the order of the TaskState values. The sort is stable, so tasks in
  // the same state keep their saved order.
  std::ranges::stable_sort(tasks, {}, [](const Task& task) { return task.Data.TaskState; });
  return tasks;
}

ZhanLing::Stacks ZhanLing::RewardOf(const Task& task) {
  return task.Data.TaskFrom == TaskFrom::WeeklyTask
             ? BonusOf(PropertyWeeklyTaskManager::Load().Find(task.Data.ExcelID))
             : BonusOf(PropertyDailyTaskManager::Load().Find(task.Data.ExcelID));
}

ZhanLing::Payout ZhanLing::ClaimTask(const Task& task) {
  const bool weekly = task.Data.TaskFrom == TaskFrom::WeeklyTask;
  const int id = task.Data.TaskSearchID;
  // An unsuccessful save yields an empty payout without a refusal: the player gets no tip or
  // popup, but ShowPayout still redraws the page.
  if (!(weekly ? SaveSystem().SaveTaskWeelyTaskReward(id) : SaveSystem().SaveTaskDailyTaskReward(id)))
    return {};
  return Pay(RewardOf(task), weekly ? RedPointTreeDetailType::WeeklyTask : RedPointTreeDetailType::DailyTask);
}

int ZhanLing::Points(Period period) {
  return DataManager().GetPropertyNum(period == Period::Daily ? Kind::RiChangJiFen : Kind::ZhouChangJiFen);
}

std::vector<ZhanLing::Chest> ZhanLing::Chests(Period period) {
  const TaskSave save = SaveSystem().LoadTask();
  return period == Period::Daily ? ChestsOf<PropertyDailyTaskBoxManager>(save.DailyTaskBoxes)
                                 : ChestsOf<PropertyWeeklyTaskBoxManager>(save.WeeklyTaskBoxes);
}

ZhanLing::Payout ZhanLing::OpenChest(Period period, int index) {
  // An index outside the chests throws std::out_of_range.
  const Chest chest = Chests(period).at(index);
  // Points are compared before the save is touched, so a chest refused here stays closed. They are
  // a threshold and are not spent: with 60 points, chests at 20 and 40 can both be opened.
  if (Points(period) < chest.JiFen) return {{}, ExcelTextType::NoJiFen};
  const bool daily = period == Period::Daily;
  if (!(daily ? SaveSystem().SaveTaskDailyTaskBox(chest.ID) : SaveSystem().SaveTaskWeeklyTaskBox(chest.ID))) {
    return {{}, ExcelTextType::Rewarded};
  }
  return Pay(chest.Reward,
             daily ? RedPointTreeDetailType::DailyTaskTreasure : RedPointTreeDetailType::WeeklyTaskTreasure);
}

int ZhanLing::PassPoints() { return DataManager().GetPropertyNum(Kind::ZhanLingJiFen); }

PropertyZhanLingLevelManager::Progress ZhanLing::Progress() {
  return PropertyZhanLingLevelManager::Load().GetLevel(PassPoints());
}

// A clock set back puts the start in the future until the next reset begins a season: never more days
// than a season has.
int ZhanLing::DaysLeft() {
  const int age = TimerSystem::DayOffset(SaveSystem().LoadTask().ZhanLingStartTime);
  // A start two days in the future gives an age of -2 and would leave kSeasonDays + 2, which is
  // cut to kSeasonDays. A season that has run over gives 0 instead of a negative count.
  return std::clamp(TaskSave::kSeasonDays - age, 0, TaskSave::kSeasonDays);
}

bool ZhanLing::BuyLevel() {
  const PropertyZhanLingLevel& next = *Progress().NextLevel;
  const int missing = next.GetJiFen() - PassPoints();
  // The order matters: when no points are missing, the test stops before DeductProperty and
  // nothing is charged.
  if (missing <= 0 || !DataManager().DeductProperty(Kind::YuanBao, next.GetYuanBao())) return false;
  // Adds just the difference. With 260 points and the next level at 300, 40 are added, but the
  // price is the level's full YuanBao whatever was missing.
  DataManager().AddProperty(Kind::ZhanLingJiFen, missing);
  return true;
}

ZhanLing::Payout ZhanLing::ClaimLevel(const PropertyZhanLingLevel& level) {
  // Must precede the save call, which would otherwise mark a level that has not been reached.
  if (Progress().Level < level.GetID()) return {{}, ExcelTextType::NoJiFen};
  // Levels are numbered from 1 and the saved tracks from 0. The result says which tracks this call
  // has claimed, so after buying the pass a second claim on the same level can pay the paid
  // rewards alone.
  const ZhanLingClaim claim = SaveSystem().SaveTaskZhanLingReward(level.GetID() - 1);
  Stacks stacks;
  if (claim.Free) stacks.emplace_back(level.BasePropertyID(), level.GetBaseCount());
  if (claim.Paid) {
    stacks.emplace_back(level.AddPropertyID1(), level.GetAddCount1());
    stacks.emplace_back(level.AddPropertyID2(), level.GetAddCount2());
  }
  // Blank rewards in the table are dropped here, so they are neither paid nor shown.
  std::erase_if(stacks, [](const PropertyType& stack) { return stack.IsEmpty(); });
  if (!stacks.empty()) return Pay(std::move(stacks), RedPointTreeDetailType::BuyZhanLing);
  // With nothing to pay, the pass decides the reason: an owner is told that the level was rewarded
  // already, others that they lack the pass.
  return {{}, SaveSystem().LoadTask().BuyZhanLing ? ExcelTextType::Rewarded : ExcelTextType::NoZhanLing};
}

}  // namespace wuguan

namespace wuguan {

// Taking the leftovers out of the save and adding them to the player's goods belong together, as
// the popup merely displays them. With no leftovers there is no popup.
ZhanLing::Stacks ZhanLing::HandOverLeftovers() {
  Stacks leftovers = SaveSystem().SaveTaskTakeSeasonLeftovers();
  if (leftovers.empty()) return leftovers;
  DataManager().AddProperty(leftovers);
  RewardDetailPanel::Present(leftovers, RewardDetailType::ClickToClose, FixedText("ZhanLing.SeasonEnd"));
  return leftovers;
}

}  // namespace wuguan
