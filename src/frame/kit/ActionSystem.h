#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/system/Lifetime.h"

namespace wuguan {

// Hands work to the main thread and spreads it over fixed steps. Once made, any thread may add to it.
class ActionSystem {
 public:
  using Action = std::function<void()>;

  ActionSystem();
  static ActionSystem& Instance();

  // One of these runs in each step.
  void EnqueueSingleActionPerFrame(Action action);
  // All of these run in the next step, and so do those that they add.
  void EnqueueAllActionPerFrame(Action action);

 private:
  void FixedUpdate();
  std::optional<Action> Take(std::deque<Action>& queue);

  std::mutex mutex_;
  std::deque<Action> singleActionPerFrameQueue_;
  std::deque<Action> allActionPerFrameQueue_;
  Scope scope_;
};

}  // namespace wuguan
