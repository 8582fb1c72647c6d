/*
 * Changes the task record by loading a fresh copy, editing it and writing it back whole, so an
 * edit that throws is not stored. LoadTask mends what it reads and makes the stage's tasks, which
 * lets the other methods index the flag lists and dereference WuGuanTask. The daily and weekly
 * renewals and the season change instead edit a record that the caller passes in and must save.
 * The pass points live in the property record, which is read when a season closes and then loses
 * them.
 */
#include "persistence/records/SaveSystemTask.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/records/SaveSystemTime.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "tables/shop/PropertyZhanLingLevel.h"
#include "tables/tasks/PropertyDailyTask.h"
#include "tables/tasks/PropertyGuideTask.h"
#include "tables/tasks/PropertyWeeklyTask.h"

namespace wuguan {
namespace {

std::size_t PassLevels() { return static_cast<std::size_t>(PropertyZhanLingLevelManager::Load().Count()); }

RowList<PropertyGuideTask> StageRows(int stage) {
  return PropertyGuideTaskManager::Load().GetPropertyGuideTask(stage);
}

template <class Manager>
std::vector<Task> TaskForEachRow() {
  std::vector<Task> tasks;
  for (const auto& row : Manager::Load().Rows()) tasks.push_back(Task::GetTask(row));
  return tasks;
}

// Wipes the claim flags and the purchase, so anything still owed must have been moved to
// SeasonLeftovers before. The leftovers themselves are not touched.
void StartSeason(TaskSave& save) {
  save.ZhanLingStartTime = TimerSystem::GetTimeStr();
  save.ZhanLingReward1.assign(PassLevels(), false);
  save.ZhanLingReward2.assign(PassLevels(), false);
  save.BuyZhanLing = false;
}

// The rewards of the levels reached that are not claimed: the free ones, and the paid ones if bought.
void KeepUnclaimed(TaskSave& save) {
  const auto& levels = PropertyZhanLingLevelManager::Load();
  // The level comes from the points still in the live property record, so this has to run before
  // they are removed.
  const int reached =
      levels.GetLevel(SaveSystemProperty().LiveProperty().Count(PropertyPropertyType::ZhanLingJiFen)).Level;
  // Levels reached count from 1 and the flags from 0: with level 3 reached, indexes 0, 1 and 2 are
  // looked at.
  for (int index = 0; index < reached; ++index) {
    const PropertyZhanLingLevel* level = levels.At(index);
    if (!level) break;
    std::vector<PropertyType> earned;
    if (index < std::ssize(save.ZhanLingReward1) && !save.ZhanLingReward1[index])
      earned.emplace_back(level->BasePropertyID(), level->GetBaseCount());
    if (save.BuyZhanLing && index < std::ssize(save.ZhanLingReward2) && !save.ZhanLingReward2[index]) {
      earned.emplace_back(level->AddPropertyID1(), level->GetAddCount1());
      earned.emplace_back(level->AddPropertyID2(), level->GetAddCount2());
    }
    for (const PropertyType& stack : earned) {
      if (stack.IsEmpty()) continue;
      // One stack is kept per item, also across seasons: 5 left from an earlier season and 3 from
      // this one become a single stack of 8.
      const auto same = std::ranges::find(save.SeasonLeftovers, stack.PropertyID, &PropertyType::PropertyID);
      if (same == save.SeasonLeftovers.end()) {
        save.SeasonLeftovers.push_back(stack);
      } else {
        same->Num += stack.Num;
      }
    }
  }
}

void RefreshPassDot(RedPointTreeDetailType dot) { RedPoints::Refresh(RedPointTreeType::ZhanLing, dot); }

// Finds the task by id and state together, so one that is unfinished or already claimed is
// reported as missing. It changes only the list given; the caller saves.
bool Claim(std::vector<Task>& tasks, int id, const char* listName) {
  const auto task = std::ranges::find_if(tasks, [id](const Task& candidate) {
    return candidate.Data.TaskSearchID == id && candidate.Data.TaskState == TaskState::Fulfil;
  });
  if (task == tasks.end()) {
    Log::Error("{}任务领取奖励时没有对应任务", listName);
    return false;
  }
  task->StepDown();
  return true;
}

// False when the flag was set already.
bool Raise(std::vector<bool>& flags, int index) {
  // `at` throws for an index outside the list, a negative one included, before the caller reaches
  // its save.
  if (flags.at(index)) return false;
  flags.at(index) = true;
  return true;
}

}  // namespace

TaskSave SaveSystemTask::GetDefaulTask() const {
  TaskSave save;
  StartSeason(save);
  return save;
}

TaskSave SaveSystemTask::LoadTask() const {
  auto save = LoadRecord<TaskSave>([this] { return GetDefaulTask(); });
  // Raise and the chest queries use `at`, so a stored list shorter than the chest count or the
  // pass table would throw for an entry that does exist.
  PadTo(save.DailyTaskBoxes, TaskSave::kChests);
  PadTo(save.WeeklyTaskBoxes, TaskSave::kChests);
  PadTo(save.ZhanLingReward1, PassLevels());
  PadTo(save.ZhanLingReward2, PassLevels());
  // Reads as today, so the next daily reset starts a season.
  if (!IsTimeText(save.ZhanLingStartTime)) save.ZhanLingStartTime.clear();

  // Absent means still to be made, as on a first run or after the stage has moved on. An empty
  // list past the last stage is not saved, since SaveTask would write it as absent again.
  if (!save.WuGuanTask) {
    save.WuGuanTask.emplace();
    for (const PropertyGuideTask* row : StageRows(save.WuGuanTaskStage))
      save.WuGuanTask->push_back(Task::GetTask(*row));
    if (!save.WuGuanTask->empty()) SaveTask(save);
  }
  return save;
}

void SaveSystemTask::SaveTask(const TaskSave& save) const {
  // Three cases are written unchanged: an absent list, a list with tasks, and an empty list for a
  // stage that does have rows. What remains is an empty list for a stage without rows.
  if (!save.WuGuanTask || !save.WuGuanTask->empty() || !StageRows(save.WuGuanTaskStage).empty())
    return SaveRecord(save);
  // Past the last stage the list stays absent in the file, so that a stage added later gets its tasks.
  ChangeRecord(save, [](TaskSave& stored) { stored.WuGuanTask.reset(); });
}

bool SaveSystemTask::SaveTaskCounts(TaskType type, int detail, bool passTasks) const {
  const auto counts = [=](const std::vector<Task>& tasks) {
    return std::ranges::any_of(tasks, [=](const Task& task) { return task.Equal(type, detail); });
  };
  // Stays true if the peek finds no record to hand over, so an event is not dropped before the
  // tasks exist.
  bool any = true;
  // A record still to be made or mended is left to LoadTask.
  PeekRecord<TaskSave>([&](const TaskSave& save) {
    // An absent hall list counts as a match because LoadTask will fill it, perhaps with a task
    // that wants this event.
    any = !save.WuGuanTask || counts(*save.WuGuanTask) || counts(save.Tasks) ||
          (passTasks && (counts(save.DailyTasks) || counts(save.WeeklyTasks)));
  });
  return any;
}

void SaveSystemTask::SaveTaskMakeDailyTasks(TaskSave& save) const {
  save.DailyTasks = TaskForEachRow<PropertyDailyTaskManager>();
  save.DailyTaskBoxes.assign(TaskSave::kChests, false);
}

void SaveSystemTask::SaveTaskMakeWeeklyTasks(TaskSave& save) const {
  save.WeeklyTasks = TaskForEachRow<PropertyWeeklyTaskManager>();
  save.WeeklyTaskBoxes.assign(TaskSave::kChests, false);
}

void SaveSystemTask::SaveTaskZhanLingExpiryDateDeduct(TaskSave& save) const {
  // Ages 1 to 13 keep the season. 0 and 14 both start a new one, and so does a negative age from a
  // start that lies ahead of the clock.
  const int age = TimerSystem::DayOffset(save.ZhanLingStartTime);
  if (age >= 1 && age < TaskSave::kSeasonDays) return;
  // The order matters: KeepUnclaimed needs the flags that StartSeason clears and the points that
  // the last step removes. That removal is saved at once, so the caller has to store `save` as
  // well.
  KeepUnclaimed(save);
  StartSeason(save);
  SaveSystemProperty().SavePropertyRemove(PropertyPropertyType::ZhanLingJiFen);
}

std::vector<PropertyType> SaveSystemTask::SaveTaskTakeSeasonLeftovers() const {
  TaskSave save = LoadTask();
  std::vector<PropertyType> leftovers = std::move(save.SeasonLeftovers);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. The save comes
  // before the return, so the same items are not handed out twice.
  save.SeasonLeftovers.clear();
  if (!leftovers.empty()) SaveTask(save);
  return leftovers;
}

int SaveSystemTask::SaveTaskAddTask(Task task) const {
  TaskSave save = LoadTask();
  // A reference into `task`, so raising it renumbers the task that is stored. With ids 5 and 6
  // taken, a new task numbered 5 ends up as 7.
  int& id = task.Data.TaskSearchID;
  while (std::ranges::any_of(save.Tasks, [id](const Task& other) { return other.Data.TaskSearchID == id; }))
    ++id;
  save.Tasks.push_back(task);
  SaveTask(save);
  return id;
}

void SaveSystemTask::SaveTaskRemoveTask(const Task& task) const {
  TaskSave save = LoadTask();
  RemoveFirst(save.Tasks, task.Data.TaskSearchID, [](const Task& other) { return other.Data.TaskSearchID; });
  SaveTask(save);
}

void SaveSystemTask::SaveTaskSaveTask(const std::vector<Task>& tasks) const {
  TaskSave save = LoadTask();
  save.Tasks = tasks;
  SaveTask(save);
}

void SaveSystemTask::SaveTaskSaveDailyTask(const std::vector<Task>& tasks) const {
  TaskSave save = LoadTask();
  save.DailyTasks = tasks;
  SaveTask(save);
  // Refreshed after the write, so a save that throws leaves the dot alone.
  RefreshPassDot(RedPointTreeDetailType::DailyTask);
}

void SaveSystemTask::SaveTaskSaveWeeklyTask(const std::vector<Task>& tasks) const {
  TaskSave save = LoadTask();
  save.WeeklyTasks = tasks;
  SaveTask(save);
  RefreshPassDot(RedPointTreeDetailType::WeeklyTask);
}

void SaveSystemTask::SaveTaskSaveWuGuanTask(const std::vector<Task>& tasks) const {
  TaskSave save = LoadTask();
  save.WuGuanTask = tasks;
  SaveTask(save);
}

bool SaveSystemTask::SaveTaskDailyTaskReward(int id) const {
  TaskSave save = LoadTask();
  if (!Claim(save.DailyTasks, id, "每日")) return false;
  SaveTask(save);
  RefreshPassDot(RedPointTreeDetailType::DailyTask);
  return true;
}

bool SaveSystemTask::SaveTaskWeelyTaskReward(int id) const {
  TaskSave save = LoadTask();
  if (!Claim(save.WeeklyTasks, id, "每周")) return false;
  SaveTask(save);
  RefreshPassDot(RedPointTreeDetailType::WeeklyTask);
  return true;
}

bool SaveSystemTask::SaveTaskWuGuanTaskReward(int id) const {
  TaskSave save = LoadTask();
  // LoadTask has always filled WuGuanTask, so it can be dereferenced without a check.
  if (!Claim(*save.WuGuanTask, id, "武馆")) return false;
  SaveTask(save);
  return true;
}

void SaveSystemTask::SaveTaskWuGuanTaskStageAdd() const {
  TaskSave save = LoadTask();
  AddTo(save.WuGuanTaskStage, 1);
  // Dropping the old list makes the next LoadTask build the tasks of the new stage.
  save.WuGuanTask.reset();
  SaveTask(save);
}

bool SaveSystemTask::SaveTaskDailyTaskBox(int index) const {
  TaskSave save = LoadTask();
  // Chests 1 to 4 map to flags 0 to 3; 0 and 5 throw.
  if (!Raise(save.DailyTaskBoxes, index - 1)) return false;
  SaveTask(save);
  return true;
}

bool SaveSystemTask::SaveTaskWeeklyTaskBox(int index) const {
  TaskSave save = LoadTask();
  if (!Raise(save.WeeklyTaskBoxes, index - 1)) return false;
  SaveTask(save);
  return true;
}

bool SaveSystemTask::SaveTaskDailyTaskBoxValue(int index) const {
  // Counts from 0, unlike the opening call: the chest opened as 1 is asked for here as 0.
  return LoadTask().DailyTaskBoxes.at(index);
}

bool SaveSystemTask::SaveTaskWeeklyTaskBoxValue(int index) const {
  return LoadTask().WeeklyTaskBoxes.at(index);
}

void SaveSystemTask::SaveTaskBuyZhanLing() const {
  TaskSave save = LoadTask();
  save.BuyZhanLing = true;
  SaveTask(save);
  RefreshPassDot(RedPointTreeDetailType::BuyZhanLing);
}

ZhanLingClaim SaveSystemTask::SaveTaskZhanLingReward(int index) const {
  TaskSave save = LoadTask();
  // Without the purchase the paid flag is not raised, so that reward stays claimable. A level
  // claimed before buying gives Free alone; claimed again after buying, it gives Paid alone.
  const ZhanLingClaim claim = {.Free = Raise(save.ZhanLingReward1, index),
                               .Paid = save.BuyZhanLing && Raise(save.ZhanLingReward2, index)};
  SaveTask(save);
  RefreshPassDot(RedPointTreeDetailType::BuyZhanLing);
  return claim;
}

bool SaveSystemTask::SaveTaskZhanLingExpiry() const {
  // Day 13 is the last that counts as running. Unlike the season change, this is also true on day
  // 0.
  return TimerSystem::DayOffset(LoadTask().ZhanLingStartTime) < TaskSave::kSeasonDays;
}

}  // namespace wuguan
