// Reports a countable game event to the tasks.
#pragma once

#include "persistence/values/TaskType.h"

namespace wuguan {

class ITaskCounter {
 public:
  virtual ~ITaskCounter() = default;
  // Adds `value` to every open task of that type and detail.
  virtual void Refresh(TaskType type, int value, int detail) = 0;
};

// The calls of ITaskCounter; they do nothing while it is unconnected.
struct TaskCounter {
  static void Refresh(TaskType type, int value = 1, int detail = 0);
};

}  // namespace wuguan
