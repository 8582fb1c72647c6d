/*
 * Builds walker tasks by the type name in their settings. The wandering tasks share one cycle:
 * draw a stop, walk there, pause and draw again, until the walker declines the next move. Others
 * walk to a special point, report the walker's state as a status, or just keep running. They refer
 * to the walker without owning it, so it must outlive them.
 */
#include "hall/walkers/WalkerTasks.h"

#include "engine/system/Random.h"
#include "hall/walkers/IPeople.h"
#include "hall/walkers/PathfindingSystem.h"
#include "hall/walkers/TaskBases.h"

namespace wuguan {
namespace {

// Strolls from stop to stop of an area, with pauses, until the walker has had enough.
class Be_MyWander : public PathMoveTask {
 public:
  Be_MyWander(IPeople& walker, const TaskSettings& settings, PathArea area)
      : PathMoveTask(walker.PathAgent, settings),
        walker_(walker),
        area_(area),
        minWanderDistance_(settings.Number("minWanderDistance", 500)),
        maxWanderDistance_(settings.Number("maxWanderDistance", 2000)),
        minPauseDuration_(settings.Number("minPauseDuration", 0)),
        maxPauseDuration_(settings.Number("maxPauseDuration", 2)),
        targetRetries_(static_cast<int>(settings.Number("targetRetries", 1))) {}

 protected:
  void OnStart() override {
    PathMoveTask::OnStart();
    finished_ = false;
    // A pause that ended at 0 is over already, so a target is sought without waiting first.
    pauseEnd_ = 0;
    // Comes after the base has set firstArrival_, so that a flag left up by an earlier run is not
    // reported as an arrival.
    SetArrive(false);
  }

  TaskStatus OnUpdate() override {
    // Between polls nothing is checked, so an arrival or the end of a pause is noticed up to about
    // half a second late.
    if (!poll_.Reached(kPollInterval)) return TaskStatus::Running;
    poll_.Reset();
    if (finished_) return TaskStatus::Success;
    if (HasPath() && !HasArrived()) return TaskStatus::Running;

    const double now = Loop::Current().Time();
    // Drawn once per arrival: at 10.0 a draw of 1.2 sets 11.2, and the first poll from then on
    // seeks a target. If none suits, the end stays in the past and the next poll tries again.
    if (!pauseEnd_) pauseEnd_ = now + Random::Range(minPauseDuration_, maxPauseDuration_);
    if (now >= *pauseEnd_ && TrySetTarget()) pauseEnd_.reset();
    return TaskStatus::Running;
  }

  void OnEnd() override {
    PathMoveTask::OnEnd();
    // Stop in the base switches both off; they go back on so that whatever steers the agent next
    // can move it.
    agent_.CanSearch = agent_.CanMove = true;
  }

  void DoArrived() override { walker_.DoAtfterLastWanderMove(); }

  IPeople& walker_;

 private:
  static constexpr float kPollInterval = 0.5f;

  bool TrySetTarget() {
    for (int draw = 0; draw < targetRetries_; ++draw) {
      const std::vector<Vec2> own = walker_.OwnStops(area_);
      // Stops come in world space and are converted to be measured against the agent's position.
      // The walker's own stops, if it has any, replace the area's.
      const Vec2 stop = agent_.FromWorld(own.empty() ? PathfindingSystem::Instance().GetRandomPoint(area_)
                                                     : own[Random::Range(0, static_cast<int>(own.size()))]);
      const float distance = Distance(stop, agent_.Position());
      // With the defaults of 500 and 2000, a stop 300 away uses up the single draw of this try.
      if (distance < minWanderDistance_ || distance > maxWanderDistance_) continue;
      // The previous arrival counts only now that a stop is chosen, so DoArrived runs before the
      // walker is asked about the next move.
      SetArrive(false);
      finished_ = !walker_.DoBeforeWanderMove();
      if (!finished_) SetDestination(stop);
      return true;
    }
    return false;
  }

  PathArea area_;
  float minWanderDistance_;
  float maxWanderDistance_;
  float minPauseDuration_;
  float maxPauseDuration_;
  int targetRetries_;
  TaskClock poll_;
  // Empty from setting out until the arrival is noticed.
  std::optional<double> pauseEnd_ = 0;
  bool finished_ = false;
};

// A ranger's stroll through the tiger hall, which is over when its rest is.
class Be_MyWanderTH : public Be_MyWander {
 public:
  Be_MyWanderTH(IPeople& walker, const TaskSettings& settings)
      : Be_MyWander(walker, settings, PathArea::TigerHall) {}

 private:
  TaskStatus OnUpdate() override {
    // Asked on every tick, ahead of the poll, so work ends the stroll without the half-second
    // wait.
    return walker_.OnWorking() ? TaskStatus::Failure : Be_MyWander::OnUpdate();
  }
};

// A traveller's stroll through the library, at the walker's own pace.
class Be_MyWanderSL : public Be_MyWander {
 public:
  Be_MyWanderSL(IPeople& walker, const TaskSettings& settings)
      : Be_MyWander(walker, settings, PathArea::ScriptureLibrary) {}

 private:
  // Skipping the base leaves the agent's MaxSpeed alone and firstArrival_ false, so here the first
  // arrival is reported too.
  void OnStart() override {}
};

// Walks to a special point and keeps telling the walker that it is there.
class Be_GoSpecialPoint : public BehaviourTask {
 public:
  Be_GoSpecialPoint(IPeople& walker, const TaskSettings& settings)
      : walker_(walker), kind_(EnumNamed<SpeicalPointType>(settings.Text("SpeicalPointType")).value()) {}

 private:
  static constexpr float kReach = 10;

  void OnStart() override {
    const Node point = PathfindingSystem::Instance().GetSpeicalPointTrans(kind_);
    walker_.Destination.SetTarget(point);
    place_ = walker_.PathAgent.PlaceOf(point);
  }

  TaskStatus OnUpdate() override {
    if (Distance(walker_.PathAgent.Position(), place_) <= kReach) walker_.ArriveSpecialPoint();
    return TaskStatus::Running;
  }

  IPeople& walker_;
  SpeicalPointType kind_;
  Vec2 place_;
};

}  // namespace

TaskPointer MakeWalkerTask(IPeople& walker, const TaskSettings& settings) {
  const std::string& type = settings.type;
  const auto variable = [&walker](std::string_view name) {
    // The slot is looked up once, when the task is made; a tick only reads the variable through
    // it.
    return std::make_unique<PlainTask>([&walker, slot = walker.Behaviour.SlotOf(name)] {
      return StatusOf(walker.Behaviour.Variable(slot));
    });
  };

  if (type == "Be_MyWander" || type == "Be_MyWanderMC")
    return std::make_unique<Be_MyWander>(walker, settings, PathArea::MartialClub);
  if (type == "Be_MyWanderGarbage") return std::make_unique<Be_MyWander>(walker, settings, PathArea::Garbage);
  if (type == "Be_MyWanderTH") return std::make_unique<Be_MyWanderTH>(walker, settings);
  if (type == "Be_MyWanderSL") return std::make_unique<Be_MyWanderSL>(walker, settings);
  if (type == "Be_GoSpecialPoint") return std::make_unique<Be_GoSpecialPoint>(walker, settings);
  if (type == "Be_HasArriveChangJingGeTravalDesk") return variable("ArriveChangJingGeTravalDesk");
  if (type == "Be_HasCloseNormalGuestWill") return variable("CloseWillTask");
  if (type == "Be_Resting") {
    // By default this succeeds while the walker is not working; with the flag set, while it is.
    return std::make_unique<PlainTask>([&walker, working = settings.Flag("OnWorkingIsSuccess", false)] {
      return StatusOf(walker.OnWorking() == working);
    });
  }
  if (type == "ReturnRunning" || type == "Be_FindGarbage" || type == "Be_HasCopyedBook")
    return std::make_unique<PlainTask>([] { return TaskStatus::Running; });
  return nullptr;
}

}  // namespace wuguan
