/*
 * Adds an event's value to every matching task in the saved lists and writes back the lists that
 * changed. Refresh first asks the save whether the event counts at all, then works on one loaded
 * copy of the record. The calls for travel tasks go straight to the save, and a search walks a
 * freshly loaded list.
 */
#include "progress/tasks/TaskSystem.h"

#include "engine/system/Seam.h"
#include "engine/system/Text.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/MainScreenStrips.h"
#include "persistence/seams/RedPoints.h"

namespace wuguan {

TaskSystem::TaskSystem() { Seam<ITaskCounter>::Connect(*this, scope_.Life()); }

void TaskSystem::Refresh(TaskType type, int value, int detail) {
  const auto count = [=](std::vector<Task>& tasks) {
    bool matched = false;
    for (Task& task : tasks) {
      // One event may count into several tasks, so the loop goes on after a match.
      if (!task.Equal(type, detail)) continue;
      task.AddNum(value);
      matched = true;
    }
    return matched;
  };
  const SaveSystem saves;
  // Most events count into no task, and need no copy of the record.
  if (!saves.SaveTaskCounts(type, detail, OpenZhanLingTask)) return;
  // Each store replaces one list of the record on file, so none undoes another.
  TaskSave save = saves.LoadTask();
  // The flag must stand first: count changes the tasks, so it may not run while the pass is
  // locked.
  if (OpenZhanLingTask && count(save.DailyTasks)) saves.SaveTaskSaveDailyTask(save.DailyTasks);
  if (OpenZhanLingTask && count(save.WeeklyTasks)) saves.SaveTaskSaveWeeklyTask(save.WeeklyTasks);
  if (count(*save.WuGuanTask)) {
    saves.SaveTaskSaveWuGuanTask(*save.WuGuanTask);
    MainScreenStrips::RefreshWuGuanTask();
    RedPoints::Refresh(RedPointTreeType::WuGuanTask, RedPointTreeDetailType::WuGuanTask);
  }
  if (count(save.Tasks)) saves.SaveTaskSaveTask(save.Tasks);
}

std::string TaskSystem::AddTask(const PropertyYouLiTask& row) {
  return std::to_string(SaveSystem().SaveTaskAddTask(Task::GetTask(row)));
}

void TaskSystem::RemoveTask(const Task& task) { SaveSystem().SaveTaskRemoveTask(task); }

std::optional<Task> TaskSystem::SearchTask(int id) {
  const TaskSave save = SaveSystem().LoadTask();
  for (const Task& task : save.Tasks) {
    if (task.Data.TaskSearchID == id) return task;
  }
  return std::nullopt;
}

std::optional<Task> TaskSystem::SearchTask(std::string_view id) {
  // Text that is no number finds nothing, just like an id that no task has.
  const auto number = ParseNumber<int>(id);
  return number ? SearchTask(*number) : std::nullopt;
}

}  // namespace wuguan
