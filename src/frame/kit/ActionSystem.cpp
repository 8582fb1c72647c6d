/*
 * Runs queued functions from the loop's fixed step: at most one from the first queue, then the
 * second queue until it is empty. Both queues share one mutex.
 */
#include "frame/kit/ActionSystem.h"

#include "engine/system/Runtime.h"

namespace wuguan {

ActionSystem::ActionSystem() {
  // The handler captures this, so it is bound to the life of scope_, a member of the same object.
  Loop::Current().OnFixedStep(scope_.Life(), [this] { FixedUpdate(); });
}

ActionSystem& ActionSystem::Instance() { return Runtime::State<ActionSystem>(); }

void ActionSystem::EnqueueSingleActionPerFrame(Action action) {
  const std::scoped_lock lock(mutex_);
  singleActionPerFrameQueue_.push_back(std::move(action));
}

void ActionSystem::EnqueueAllActionPerFrame(Action action) {
  const std::scoped_lock lock(mutex_);
  allActionPerFrameQueue_.push_back(std::move(action));
}

void ActionSystem::FixedUpdate() {
  if (const auto action = Take(singleActionPerFrameQueue_); action && *action) (*action)();
  while (const auto action = Take(allActionPerFrameQueue_)) {
    if (*action) (*action)();
  }
}

std::optional<ActionSystem::Action> ActionSystem::Take(std::deque<Action>& queue) {
  const std::scoped_lock lock(mutex_);
  if (queue.empty()) return std::nullopt;
  // Moved out so that FixedUpdate runs it with the lock released; an action that enqueues another
  // would otherwise deadlock on the non-recursive mutex.
  Action action = std::move(queue.front());
  queue.pop_front();
  return action;
}

}  // namespace wuguan
