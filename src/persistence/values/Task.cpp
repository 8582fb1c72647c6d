/*
 * Turns rows of the daily, weekly, guide and travel tables into saved tasks, and moves those tasks
 * through their states. The GetTask overloads share one builder and differ in list, target and
 * step count. AddNum takes a task from NoFulfil to Fulfil; StepDown then either starts the count
 * over or leaves the task at Got.
 */
#include "persistence/values/Task.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Runtime.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "tables/tasks/PropertyDailyTask.h"
#include "tables/tasks/PropertyGuideTask.h"
#include "tables/tasks/PropertyWeeklyTask.h"
#include "tables/travel/PropertyYouLiTask.h"

namespace wuguan {
namespace {

// Kinds 2 to 5 are the four groups of facilities. They share one TaskType, so later kinds are three ahead of
// theirs.
constexpr int kFirstFacilityKind = 2;
constexpr int kLastFacilityKind = 5;
constexpr int kLastKind = 33;

struct SearchIds {
  int Last = 0;
};

// Rising with the clock keeps the ids of one run apart from those of the last.
int NextSearchId() {
  constexpr double kClockPeriod = 2e9;  // fits an int
  int& last = Runtime::State<SearchIds>().Last;
  // Tasks made within the same second still differ: if the last id is 500 and the clock still
  // reads 500, the next is 501.
  last = std::max(last + 1, static_cast<int>(std::fmod(TimerSystem::GetTime(), kClockPeriod)));
  return last;
}

// With the default single step, the first claim ends the task.
Task MakeTask(const auto& row, TaskFrom from, int target, int steps = 1) {
  const Task::Event event = Task::GetTaskType(row.GetTaskID());
  return {{.TaskID = row.TaskID(),
           .ExcelID = row.ID(),
           .TaskType = event.Type,
           .TaskFrom = from,
           .TastDetailType = event.Detail,
           .Step = steps,
           .TaskState = TaskState::NoFulfil,
           .TargetNum = target,
           .TaskSearchID = NextSearchId()}};
}

}  // namespace

Task::Event Task::GetTaskType(int taskKind) {
  if (taskKind < 1 || taskKind > kLastKind) return {};
  if (taskKind < kFirstFacilityKind) return {TaskType::NormalGuestTongQian};
  if (taskKind <= kLastFacilityKind) return {TaskType::BuySheShi, taskKind - kFirstFacilityKind + 1};
  // Kind 6 becomes 6 - 3 = 3, NormalGuestExercise, and kind 33 becomes 30, TalentGet. A kind added
  // at the end counts nothing until kLastKind is raised.
  return {static_cast<TaskType>(taskKind - (kLastFacilityKind - kFirstFacilityKind))};
}

Task Task::GetTask(const PropertyDailyTask& row) {
  return MakeTask(row, TaskFrom::DailyTask, row.GetTarget());
}

Task Task::GetTask(const PropertyWeeklyTask& row) {
  return MakeTask(row, TaskFrom::WeeklyTask, row.GetStepTarget(), row.GetStepTotal());
}

Task Task::GetTask(const PropertyGuideTask& row) {
  return MakeTask(row, TaskFrom::WuGuanTask, row.GetTarget());
}

Task Task::GetTask(const PropertyYouLiTask& row) { return MakeTask(row, TaskFrom::Travel, row.GetTarget()); }

bool Task::Equal(TaskType type, int detail) const {
  return !Final() && Data.TaskType == type && Data.TastDetailType == detail;
}

void Task::AddNum(int amount) {
  // Events that arrive between fulfilment and claim are dropped, so they give the next step no
  // head start.
  if (Final()) return;
  AddTo(Data.NowNum, amount);
  if (Data.NowNum < Data.TargetNum) return;
  Data.NowNum = Data.TargetNum;
  Data.TaskState = TaskState::Fulfil;
}

void Task::StepDown() {
  AddTo(Data.Step, -1);
  // For a fulfilled task with Step at 2, the first claim leaves 1 and clears the count; the
  // second, once the target is met again, leaves 0 and ends the task.
  if (Data.Step <= 0) {
    Data.TaskState = TaskState::Got;
    return;
  }
  Data.NowNum = 0;
  Data.TaskState = TaskState::NoFulfil;
}

}  // namespace wuguan
