#pragma once

#include <functional>

#include "persistence/values/TaskType.h"

namespace wuguan {

// Where a task's go button and a line of the to-do list take the player. An action holds nothing of the
// screen that runs it, so that screen may close first. It is empty when there is nowhere to go.
class GoActions {
 public:
  using Action = std::function<void()>;

  // `detail` is the task's own: for a facility task, the area whose facilities it counts.
  static Action GetGoAction(TaskType type, int detail = 0);
  // By the row of the to-do table. `multID` is the encoded id of the ranger that the row is about.
  static Action GetToDoAction(int row, const std::string& multID = {});
};

}  // namespace wuguan
