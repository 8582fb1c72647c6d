/*
 * Keeps an agent's speed, destination and movement switches in step with the task, and turns
 * reaching a destination into a flag whose lowering reports the arrival.
 */
#include "hall/walkers/TaskBases.h"

namespace wuguan {

PathMoveTask::PathMoveTask(Agent& agent, const TaskSettings& settings)
    : agent_(agent),
      speed_(settings.Number("speed", 100)),
      arriveDistance_(settings.Number("arriveDistance", 10)),
      stopOnTaskEnd_(settings.Flag("stopOnTaskEnd", true)) {}

void PathMoveTask::OnStart() {
  agent_.MaxSpeed = speed_;
  firstArrival_ = true;
  hasPath_ = false;
}

void PathMoveTask::OnEnd() {
  if (stopOnTaskEnd_) Stop();
}

void PathMoveTask::SetDestination(Vec2 destination) {
  agent_.CanSearch = agent_.CanMove = hasPath_ = true;
  agent_.SetDestination(destination);
}

bool PathMoveTask::HasArrived() {
  if (agent_.RemainingDistance() >= arriveDistance_) return false;
  SetArrive(true);
  return true;
}

void PathMoveTask::SetArrive(bool arrive) {
  // OnStart sets firstArrival_, so the first lowering after it only clears that, and a later one
  // calls DoArrived. Lowering a flag that is down does nothing.
  if (arrive_ && !arrive && !std::exchange(firstArrival_, false)) DoArrived();
  arrive_ = arrive;
}

void PathMoveTask::Stop() {
  agent_.ClearDestination();
  agent_.CanSearch = agent_.CanMove = hasPath_ = false;
}

}  // namespace wuguan
