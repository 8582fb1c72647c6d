// A task: some game event that must happen a number of times.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"
#include "persistence/values/TaskType.h"

namespace wuguan {

class PropertyDailyTask;
class PropertyGuideTask;
class PropertyWeeklyTask;
class PropertyYouLiTask;

// Fulfil: done and still to be claimed. NoFulfil: under way. Got: claimed.
enum class TaskState { Fulfil, NoFulfil, Got };
// The list that a task belongs to.
enum class TaskFrom { Travel, DailyTask, WeeklyTask, WuGuanTask };

struct TaskData {
  WUGUAN_FIELD(std::string, TaskID);   // the kind of task: a stored id of PropertyTask
  WUGUAN_FIELD(std::string, ExcelID);  // the stored id of the row it was made from
  WUGUAN_FIELD(int, NowNum);
  WUGUAN_FIELD(wuguan::TaskType, TaskType);
  WUGUAN_FIELD(wuguan::TaskFrom, TaskFrom);
  WUGUAN_FIELD(int, TastDetailType);
  WUGUAN_FIELD(int, Step);  // claims left
  WUGUAN_FIELD(wuguan::TaskState, TaskState);
  WUGUAN_FIELD(int, TargetNum);
  WUGUAN_FIELD(int, TaskSearchID);  // unique within its list

  bool operator==(const TaskData&) const = default;
};

struct Task {
  WUGUAN_FIELD(TaskData, Data);

  struct Event {
    TaskType Type = TaskType::Null;
    int Detail = 0;
  };
  // The event that a kind of task counts, by the kind's decoded id.
  static Event GetTaskType(int taskKind);

  static Task GetTask(const PropertyDailyTask& row);
  static Task GetTask(const PropertyWeeklyTask& row);
  static Task GetTask(const PropertyGuideTask& row);
  static Task GetTask(const PropertyYouLiTask& row);

  // Whether the task is under way and counts this event.
  bool Equal(TaskType type, int detail) const;
  // Progress beyond the target is lost.
  void AddNum(int amount);
  // A claim: starts the next step, or ends the task after its last.
  void StepDown();
  bool Final() const { return Data.TaskState != TaskState::NoFulfil; }

  bool operator==(const Task&) const = default;
};

}  // namespace wuguan
