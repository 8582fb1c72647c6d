#pragma once

#include <optional>
#include <string>

#include "engine/system/Runtime.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/values/Task.h"

namespace wuguan {

// Counts the game's events into the daily, weekly, hall and travel tasks.
class TaskSystem final : public ITaskCounter {
 public:
  TaskSystem();
  static TaskSystem& Instance() { return Runtime::State<TaskSystem>(); }

  void Refresh(TaskType type, int value, int detail) override;

  // Starts a travel task and returns its TaskSearchID in digits.
  static std::string AddTask(const PropertyYouLiTask& row);
  static void RemoveTask(const Task& task);
  // Among the travel tasks.
  static std::optional<Task> SearchTask(int id);
  static std::optional<Task> SearchTask(std::string_view id);

  // Daily and weekly tasks count only once the pass has been unlocked.
  bool OpenZhanLingTask = false;

 private:
  Scope scope_;
};

}  // namespace wuguan
