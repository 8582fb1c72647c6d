#pragma once

// The bases of the walkers' behaviour tasks.

#include "engine/behaviour/BehaviourTask.h"
#include "engine/path/Agent.h"
#include "engine/system/Loop.h"

namespace wuguan {

// Counts the frames of a wait.
class TaskClock {
 public:
  void Reset() { time_ = 0; }
  // False, and the frame is counted, until the frames add up to `seconds`.
  bool Reached(float seconds) {
    if (time_ >= seconds) return true;
    time_ += Loop::Current().DeltaTime();
    return false;
  }

 private:
  float time_ = 0;
};

// An action that lets a moment pass after it starts, in which the walker gets under way.
class IAction : public BehaviourTask {
 protected:
  void OnStart() override { clock_.Reset(); }
  virtual TaskStatus Update() { return TaskStatus::Running; }

 private:
  static constexpr float kDelay = 0.3f;

  TaskStatus OnUpdate() final { return clock_.Reached(kDelay) ? Update() : TaskStatus::Running; }

  TaskClock clock_;
};

// A test that is not made until the task has run for "Timer" seconds in all. Conditions are ticked on
// every step, so the test is kept as it is rather than behind a function object.
template <class Test>
class ICondition : public BehaviourTask {
 public:
  ICondition(const TaskSettings& settings, Test success)
      : timer_(settings.Number("Timer", 0)), success_(std::move(success)) {}

 private:
  TaskStatus OnUpdate() override { return clock_.Reached(timer_) ? success_() : TaskStatus::Running; }

  float timer_;
  Test success_;
  TaskClock clock_;
};

template <class Test>
TaskPointer MakeCondition(const TaskSettings& settings, Test success) {
  return std::make_unique<ICondition<Test>>(settings, std::move(success));
}

// A task that keeps nothing between its ticks.
template <class Step>
class PlainTask : public BehaviourTask {
 public:
  explicit PlainTask(Step tick) : tick_(std::move(tick)) {}

 private:
  TaskStatus OnUpdate() override { return tick_(); }

  Step tick_;
};

template <class Step>
TaskPointer MakePlainTask(Step tick) {
  return std::make_unique<PlainTask<Step>>(std::move(tick));
}

// A task that sends the agent from place to place, and hears of every arrival but the first.
class PathMoveTask : public BehaviourTask {
 public:
  PathMoveTask(Agent& agent, const TaskSettings& settings);

 protected:
  void OnStart() override;
  void OnEnd() override;
  virtual void DoArrived() {}

  void SetDestination(Vec2 destination);
  bool HasPath() const { return hasPath_; }
  // Raises the arrive flag when it has.
  bool HasArrived();
  // Lowering the flag is what counts as an arrival.
  void SetArrive(bool arrive);
  void Stop();

  Agent& agent_;

 private:
  float speed_;
  float arriveDistance_;
  bool stopOnTaskEnd_;
  bool hasPath_ = false;
  bool arrive_ = false;
  bool firstArrival_ = false;
};

}  // namespace wuguan
