// Stage, daily, weekly and travel tasks, their rewards, and the to-do list.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "import/tables/rules/Rules.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/tasks/PropertyDailyTask.h"
#include "tables/tasks/PropertyDailyTaskBox.h"
#include "tables/tasks/PropertyGuideTask.h"
#include "tables/tasks/PropertyGuideTaskBonus.h"
#include "tables/tasks/PropertyTask.h"
#include "tables/tasks/PropertyTaskBonus.h"
#include "tables/tasks/PropertyToDoList.h"
#include "tables/tasks/PropertyWeeklyTask.h"
#include "tables/tasks/PropertyWeeklyTaskBox.h"
#include "tables/travel/PropertyYouLiTask.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

constexpr int kTaskKinds = 33;
constexpr int kNeverCounted = 29;
constexpr int kTravelCount = 24;

// The ids of PropertyTask that count something of which there is only so much: facilities, manuals, plot
// levels, rangers and talents.
bool RunsOut(int task) { return std::set{2, 3, 4, 5, 8, 10, 11, 33}.contains(task); }

// The function without which a task cannot be done, or 0.
int FunctionOf(int task) {
  switch (task) {
    case 9:
    case 21:
    case 22:
    case 23:
    case 24: return unlock::kDisciples;
    case 33: return unlock::kTalents;
    case 12:
    case 13:
    case 20: return unlock::kInsight;
    case 14: return unlock::kLetters;
    case 5:
    case 10: return unlock::kLibrary;
    case 3:
    case 11:
    case 25:
    case 26: return unlock::kTigerHall;
    case 4:
    case 18:
    case 19: return unlock::kTemple;
    case 15:
    case 16:
    case 17:
    case 27: return unlock::kForge;
    case 28: return unlock::kLadder;
    case 30: return unlock::kHallEvents;
    case 31: return unlock::kSpecialGuests;
    default: return 0;
  }
}

int LevelNeeded(const Checker& check, int task) {
  return FunctionOf(task) == 0 ? 1 : check.UnlockLevel(FunctionOf(task));
}

void RequireCounted(Checker& check, const SheetChecks& tasks) {
  tasks.RefersTo({"TaskID"}, check.Of<PropertyTaskManager>());
  for (const auto& [row, task] : tasks.Numbers("TaskID")) {
    tasks.Require(task != kNeverCounted, *row, "TaskID", "the game never counts this event");
  }
}

void RequireRepeatable(Checker& check, const SheetChecks& tasks) {
  RequireCounted(check, tasks);
  for (const auto& [row, task] : tasks.Numbers("TaskID")) {
    tasks.Require(!RunsOut(task), *row, "TaskID", "the task recurs, so it must ask for something repeatable");
  }
}

void RequirePoints(Checker& check, const SheetChecks& tasks, Kind points) {
  const auto rewards = check.Of<PropertyTaskBonusManager>();
  for (const auto& [row, group] : tasks.Numbers("BonusGroup")) {
    for (const Kind kind : {points, Kind::ZhanLingJiFen}) {
      const auto pays = [&](const PropertyTaskBonus* reward) {
        return reward->GetPropertyID() == check.ItemId(kind);
      };
      tasks.Require(std::ranges::any_of(rewards->Group(group), pays), *row, "BonusGroup",
                    fmt::format("the reward must include {}", NameOf(kind)));
    }
  }
}

void RequireChests(Checker& check, const SheetChecks& chests, int bar) {
  chests.HasExactly(4);
  chests.IdsCountUp();
  chests.Rises("JiFen");
  chests.InRange({"JiFen"}, 1, bar);
  chests.RefersTo({"BonusGroup"}, check.Of<PropertyTaskBonusManager>(), "BonusGroup");
}

// The most reputation that a player can have from the tasks and the rewards of the first so many stages, and
// from every facility that comes within reach.
int MostReputation(Checker& check, int stagesOfTasks, int stagesRewarded) {
  int fromStages = 0;
  for (const auto& task : check.Of<PropertyGuideTaskManager>()) {
    if (task.GetPharse() <= stagesOfTasks) fromStages += task.GetHonor();
  }
  for (const auto& reward : check.Of<PropertyGuideTaskBonusManager>()) {
    const bool isReputation = reward.GetPropertyID() == check.ItemId(Kind::WuGuanShengWang);
    if (isReputation && reward.GetPharse() <= stagesRewarded) fromStages += reward.GetCount();
  }
  std::multimap<int, int> honorByThreshold;
  const auto add = [&](const auto& facilities) {
    for (const PropertySheShi& row : facilities)
      honorByThreshold.emplace(row.GetUnlockHonor(), row.GetHonor());
  };
  add(check.Of<PropertySheShiWuGuanManager>());
  add(check.Of<PropertySheShiCangJingGeManager>());
  add(check.Of<PropertySheShiSuSheManager>());
  add(check.Of<PropertySheShiZuShiCiManager>());
  int reputation = fromStages;
  for (const auto& [threshold, honor] : honorByThreshold) {
    if (threshold <= reputation) reputation += honor;
  }
  return reputation;
}

// How many things of a task's kind first come on sale with a reputation above `from` and up to `to`.
// Nothing for the kinds that are not sold.
std::optional<int> NewOnSale(Checker& check, int task, int from, int to) {
  const auto count = [&](const SheetChecks& goods) {
    const auto isNew = [&](const auto& entry) { return entry.second > from && entry.second <= to; };
    return static_cast<int>(std::ranges::count_if(goods.Numbers("UnlockHonor"), isNew));
  };
  switch (task) {
    case 2: return count(check.Of<PropertySheShiWuGuanManager>());
    case 3: return count(check.Of<PropertySheShiSuSheManager>());
    case 4: return count(check.Of<PropertySheShiZuShiCiManager>());
    case 5: return count(check.Of<PropertySheShiCangJingGeManager>());
    case 8: return count(check.Of<PropertyKungfuManager>());
    case 11: return count(check.Of<PropertyXiaKeManager>());
    default: return std::nullopt;
  }
}

void Stages(Checker& check) {
  const auto tasks = check.Of<PropertyGuideTaskManager>();
  const auto rewards = check.Of<PropertyGuideTaskBonusManager>();
  RequireCounted(check, tasks);
  tasks.Positive({"Pharse", "Target"});
  tasks.NotNegative({"Honor"});
  tasks.RefersTo({"Pharse"}, rewards, "Pharse");
  rewards.RefersTo({"Pharse"}, tasks, "Pharse");
  check.RequireRewards(rewards);
  tasks.Require(tasks->MaxStage() >= 15, "expected at least 15 stages");
  for (int stage = 1; stage <= tasks->MaxStage(); ++stage) {
    const int count = tasks.CountOf("Pharse", stage);
    tasks.Require(count >= 3 && count <= 5, fmt::format("stage {} must have 3 to 5 tasks", stage));
    if (count == 0) return;
  }
}

// A stage counts only what happens after it begins. So it may ask for something that runs out only if that
// was out of reach for as long as the stage before was unfinished.
void StagesCanBeFinished(Checker& check) {
  const auto tasks = check.Of<PropertyGuideTaskManager>();
  const auto levels = check.Of<PropertyHonorLevelManager>();
  if (levels->Count() == 0) return;
  for (const auto& task : tasks) {
    const int stage = task.GetPharse();
    const int kind = task.GetTaskID();
    const int within = MostReputation(check, stage - 1, stage - 1);
    tasks.Require(LevelNeeded(check, kind) <= levels->GetHonorLevel(within).GetID(), task, "TaskID",
                  "its function cannot be unlocked by this stage");
    if (!RunsOut(kind) || stage == 1) continue;

    // What was within reach while only the last claim of the stage before was still to be made.
    const int earlier = MostReputation(check, stage - 1, stage - 2);
    const auto onSale = NewOnSale(check, kind, earlier, within);
    const bool isFresh = onSale ? *onSale >= task.GetTarget()
                                : LevelNeeded(check, kind) > levels->GetHonorLevel(earlier).GetID();
    tasks.Require(isFresh, task, "Target", "a player may have used all of this up before the stage begins");
  }
}

void RecurringTasks(Checker& check) {
  const auto rewards = check.Of<PropertyTaskBonusManager>();
  check.RequireRewards(rewards);

  const auto daily = check.Of<PropertyDailyTaskManager>();
  daily.HasAtLeast(10);
  daily.Positive({"Target"});
  RequireRepeatable(check, daily);
  RequirePoints(check, daily, Kind::RiChangJiFen);
  RequireChests(check, check.Of<PropertyDailyTaskBoxManager>(), 100);

  const auto weekly = check.Of<PropertyWeeklyTaskManager>();
  weekly.HasAtLeast(8);
  weekly.Positive({"StepTarget"});
  weekly.InRange({"StepTotal"}, 5, 5);
  RequireRepeatable(check, weekly);
  RequirePoints(check, weekly, Kind::ZhouChangJiFen);
  RequireChests(check, check.Of<PropertyWeeklyTaskBoxManager>(), 500);
}

// A traveller stays away until the task is done, and it cannot be given up.
void TravelTasks(Checker& check) {
  const auto tasks = check.Of<PropertyYouLiTaskManager>();
  tasks.Positive({"Target"});
  RequireRepeatable(check, tasks);
  for (const auto& task : tasks) {
    tasks.Require(task.GetTaskID() != kTravelCount, task, "TaskID", "a travel must not wait for travels");
    tasks.Require(LevelNeeded(check, task.GetTaskID()) <= check.UnlockLevel(unlock::kDisciples), task,
                  "TaskID", "its function opens later than travels do");
  }
}

void Lists(Checker& check) {
  check.Of<PropertyTaskManager>().Covers("ID", 1, kTaskKinds);
  check.Of<PropertyTaskManager>().InRange({"ID"}, 1, kTaskKinds);
  check.Of<PropertyToDoListManager>().Covers("ID", 1, 34);
}

}  // namespace

void CheckTasks(Checker& check) {
  Stages(check);
  StagesCanBeFinished(check);
  RecurringTasks(check);
  TravelTasks(check);
  Lists(check);
}

}  // namespace wuguan
