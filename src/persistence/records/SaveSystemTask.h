// The record of every task list, the point chests and the battle pass's season.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/values/Task.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

struct TaskSave {
  static constexpr const char* kFile = "Task";
  static constexpr std::size_t kChests = 4;
  static constexpr int kSeasonDays = 14;

  WUGUAN_FIELD(std::vector<Task>, DailyTasks);
  WUGUAN_FIELD(std::vector<bool>, DailyTaskBoxes, std::vector<bool>(kChests));  // opened
  WUGUAN_FIELD(std::vector<Task>, WeeklyTasks);
  WUGUAN_FIELD(std::vector<bool>, WeeklyTaskBoxes, std::vector<bool>(kChests));
  WUGUAN_FIELD(std::vector<Task>, Tasks);            // brought home by travellers
  WUGUAN_FIELD(std::vector<bool>, ZhanLingReward1);  // claimed on the free track, by pass level
  WUGUAN_FIELD(std::vector<bool>, ZhanLingReward2);  // and on the paid track
  WUGUAN_FIELD(bool, BuyZhanLing);
  WUGUAN_FIELD(std::string, ZhanLingStartTime);
  // What the seasons that have ended had earned and nobody claimed, until the player is handed it.
  WUGUAN_FIELD(std::vector<PropertyType>, SeasonLeftovers);
  WUGUAN_FIELD(int, WuGuanTaskStage, 1);
  // Absent in the file until the stage's tasks are made; always present in what LoadTask returns.
  WUGUAN_FIELD(std::optional<std::vector<Task>>, WuGuanTask);
};

// Which of a pass level's two rewards a claim has just earned.
struct ZhanLingClaim {
  bool Free = false;
  bool Paid = false;

  bool operator==(const ZhanLingClaim&) const = default;
};

// A chest or a pass level that does not exist throws std::out_of_range and changes nothing.
class SaveSystemTask {
 public:
  TaskSave GetDefaulTask() const;
  // Makes and stores the stage's tasks when they are absent. Past the last stage their list is empty.
  TaskSave LoadTask() const;
  void SaveTask(const TaskSave& save) const;

  // These three change the given record and leave the writing to the caller.
  void SaveTaskMakeDailyTasks(TaskSave& save) const;
  void SaveTaskMakeWeeklyTasks(TaskSave& save) const;
  // Starts a new season, and takes the pass points away, unless the current one began 1 to 13 days ago.
  // A season that ends keeps what it had earned and not paid in SeasonLeftovers.
  void SaveTaskZhanLingExpiryDateDeduct(TaskSave& save) const;
  // Empties SeasonLeftovers, and gives what it held.
  std::vector<PropertyType> SaveTaskTakeSeasonLeftovers() const;

  // Appends a travel task and returns its TaskSearchID, which is changed if another task has it.
  int SaveTaskAddTask(Task task) const;
  void SaveTaskRemoveTask(const Task& task) const;
  void SaveTaskSaveTask(const std::vector<Task>& tasks) const;
  void SaveTaskSaveDailyTask(const std::vector<Task>& tasks) const;
  void SaveTaskSaveWeeklyTask(const std::vector<Task>& tasks) const;
  void SaveTaskSaveWuGuanTask(const std::vector<Task>& tasks) const;
  // Whether an event of this type and detail counts into any task, the daily and weekly ones only with
  // `passTasks`. True also while the hall's tasks are still to be made. Changes nothing.
  bool SaveTaskCounts(TaskType type, int detail, bool passTasks) const;

  // Claims the task with that TaskSearchID. False unless it is in the state Fulfil.
  bool SaveTaskDailyTaskReward(int id) const;
  bool SaveTaskWeelyTaskReward(int id) const;
  bool SaveTaskWuGuanTaskReward(int id) const;
  void SaveTaskWuGuanTaskStageAdd() const;

  // Opens a chest, counted from 1. False when it is open already.
  bool SaveTaskDailyTaskBox(int index) const;
  bool SaveTaskWeeklyTaskBox(int index) const;
  // Whether a chest, counted from 0, is open.
  bool SaveTaskDailyTaskBoxValue(int index) const;
  bool SaveTaskWeeklyTaskBoxValue(int index) const;

  void SaveTaskBuyZhanLing() const;
  // Levels count from 0.
  ZhanLingClaim SaveTaskZhanLingReward(int index) const;
  // True while the season is still running.
  bool SaveTaskZhanLingExpiry() const;
};

}  // namespace wuguan
