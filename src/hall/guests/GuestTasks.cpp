/*
 * Supplies the steps that a guest's behaviour graph runs: queueing, taking a machine, visiting
 * paid facilities and walking out. An action sets a target on the guest's Destination, lets the
 * PathAgent walk there and watches its progress in Update. Tasks and guest also talk through the
 * tree's variables: the queue task raises kInLineHead, the guest raises kComsumed after training,
 * and condition tasks read them. MakeGuestTask picks the task by its type name.
 */
#include "hall/guests/GuestTasks.h"

#include "hall/drops/DropSystem.h"
#include "hall/guests/NormalGuest.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/walkers/MainHall.h"
#include "hall/walkers/PathfindingSystem.h"
#include "hall/walkers/TaskBases.h"
#include "hall/walkers/Trans_MoveableArea.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

class GuestAction : public IAction {
 public:
  explicit GuestAction(NormalGuest& guest) : guest_(guest), agent_(guest.PathAgent) {}

 protected:
  // Also lifts the halt that waiting in the queue may have left on the agent.
  void GoTo(const Node& target) {
    agent_.CanMove = true;
    guest_.Destination.SetTarget(target);
  }
  void GoTo(SpeicalPointType point) { GoTo(PathfindingSystem::Instance().GetSpeicalPointTrans(point)); }
  const Node& Target() const { return guest_.Destination.Target(); }
  bool Within(float reach, const Node& place) const {
    return Distance(agent_.Position(), agent_.PlaceOf(place)) <= reach;
  }

  NormalGuest& guest_;
  Agent& agent_;
};

// Walks up the queue, a little way behind the guest ahead. It never ends by itself.
class Be_EnterDoor : public GuestAction {
 public:
  Be_EnterDoor(NormalGuest& guest, const TaskSettings& settings)
      : GuestAction(guest),
        distance_(settings.Number("Distance", 20)),
        inLineHead_(guest.Behaviour.SlotOf(NormalGuest::kInLineHead)) {}

 private:
  static constexpr float kLeastGap = 50;

  void OnStart() override {
    IAction::OnStart();
    ahead_ = guest_.Queue.AddLineList(guest_);
    // A longer queue stands closer: a Distance of 100 with 20 in line gives 80, while the default
    // of 20 is raised to 50.
    distance_ = std::max(distance_ - static_cast<float>(guest_.Queue.LineNum()), kLeastGap);
    // GoTo switches CanMove on, so the halt for those with someone ahead has to come after it.
    GoTo(SpeicalPointType::LineHeadPoint);
    // Those who come up the road together would otherwise all set out at once, and stand in one another.
    agent_.CanMove = !ahead_;
  }

  TaskStatus Update() override {
    // With nobody ahead this guest is the head, and raises the variable that Be_InLineHead tests.
    if (!ahead_) {
      agent_.CanMove = true;
      guest_.Behaviour.SetVariable(inLineHead_, true);
    } else if (ahead_->HasSXC || !guest_.Queue.InLine(*ahead_)) {
      // Dropping the pointer makes this guest the head from the next Update on.
      ahead_ = nullptr;
    } else {
      // y falls towards the door, so the gap is this guest's y less that of the one ahead. With a
      // distance of 50, y 400 behind 340 walks on, and 380 behind 340 halts.
      agent_.CanMove = guest_.Self().Position().y - ahead_->Self().Position().y >= distance_;
    }
    return TaskStatus::Running;
  }

  void OnEnd() override { ahead_ = nullptr; }

  float distance_;
  BehaviourTree::Slot inLineHead_;
  const NormalGuest* ahead_ = nullptr;
};

// Takes a machine, walks to it and opens the bubble. It fails when none is free, and never succeeds.
class Be_Exercise : public GuestAction {
 public:
  using GuestAction::GuestAction;

 private:
  static constexpr float kReach = 100;
  static constexpr float kStandingSpeed = 0.1f;

  void OnStart() override {
    IAction::OnStart();
    // Leaving the line is what lets the guest behind, which tests InLine, move up.
    guest_.Queue.RemoveLineList(guest_);
    guest_.Execrise = guest_.Floor.GetAExecrise();
    GoTo(guest_.Execrise);
  }

  TaskStatus Update() override {
    // PutInExecrise empties the machine after training, so this Failure also ends the task for a
    // guest that has finished.
    if (!guest_.Execrise) return TaskStatus::Failure;
    if (agent_.Speed() < kStandingSpeed && Target() && Within(kReach, Target())) {
      // Without a target the test above fails from now on, so the bubble is opened once per
      // machine and not on each tick.
      guest_.Destination.SetTarget({});
      guest_.OpenOrCloseCopyBook(true);
    }
    return TaskStatus::Running;
  }
};

// Visits the paid facilities that the guest has chosen, and pays at each.
class Be_Comsume : public GuestAction {
 public:
  using GuestAction::GuestAction;

 private:
  static constexpr float kReach = 10;
  static constexpr float kVisitSeconds = 6;

  enum class Step { Choosing, Walking, Visiting };

  void OnStart() override { step_ = Step::Choosing; }

  // Handles one facility at a time: the front of the queue is chosen, walked to, visited for six
  // seconds, paid and removed. A guest that drew no facility succeeds at once.
  TaskStatus Update() override {
    auto& visits = guest_.ConsumptionSheshis;
    if (visits.empty()) return TaskStatus::Success;
    const PropertySheShi& facility = *visits.front();
    if (step_ == Step::Choosing) {
      if (const Node spot = SpotOf(facility)) {
        GoTo(spot);
        step_ = Step::Walking;
      } else {
        // A facility with no spot in the hall is dropped without payment, so that it cannot hold
        // up the rest.
        visits.pop_front();
      }
    } else if (step_ == Step::Walking) {
      if (agent_.ReachedEndOfPath() && Within(kReach, Target())) {
        guest_.Destination.SetTarget({});
        // The visit is timed from arrival, so the walk does not count towards it.
        visit_.Reset();
        step_ = Step::Visiting;
      }
    } else if (visit_.Reached(kVisitSeconds)) {
      DropSystem::Instance().MakeBtnMoney(guest_.PursePosition(), guest_.Floor.Self(), facility.XiaoGet(),
                                          MoneyTypeOf(facility));
      visits.pop_front();
      step_ = Step::Choosing;
    } else {
      guest_.Face(false);
    }
    return TaskStatus::Running;
  }

  // An unlisted position gives an empty Node, which makes Update skip the facility. A listed
  // position must have at least one image, as front() is called unchecked.
  static Node SpotOf(const PropertySheShi& facility) {
    const auto images = MainHall().Images.find(facility.GetPosition());
    return images == MainHall().Images.end() ? Node() : images->second.front().Child(0);
  }

  static MoneyType MoneyTypeOf(const PropertySheShi& facility) {
    switch (facility.GetPosition()) {
      case 9: return MoneyType::X3;
      case 8: return MoneyType::X2;
      default: return MoneyType::X1;
    }
  }

  Step step_ = Step::Choosing;
  TaskClock visit_;
};

// Walks to the treasure bowl, where the guest decides whether to leave.
class Be_GoHome : public GuestAction {
 public:
  using GuestAction::GuestAction;

 private:
  static constexpr float kReach = 50;
  static constexpr float kWayLeft = 10;

  void OnStart() override {
    IAction::OnStart();
    GoTo(SpeicalPointType::JuBaoPengPoint);
  }

  TaskStatus Update() override {
    // Arrival clears the target even when GoHome answers false, so a task that is still running
    // has to set it again.
    if (!Target()) GoTo(SpeicalPointType::JuBaoPengPoint);
    const bool there = agent_.RemainingDistance() < kWayLeft && Within(kReach, MainHall().Trans_TreasureBowl);
    if (!there) return TaskStatus::Running;
    guest_.Destination.SetTarget({});
    // False means that the guest will be reset for another round after this tick, so the task does
    // not report success.
    return guest_.GoHome() ? TaskStatus::Success : TaskStatus::Running;
  }
};

// Walks up the road and returns to the pool.
class Be_GoHomeReally : public GuestAction {
 public:
  using GuestAction::GuestAction;

 private:
  static constexpr float kReach = 50;

  void OnStart() override {
    IAction::OnStart();
    GoTo(MainHall().Trans_BornPos);
  }

  TaskStatus Update() override {
    if (!agent_.ReachedDestination() || !Target() || !Within(kReach, Target())) return TaskStatus::Running;
    // Cleared before Recycle, so that the guest does not enter the pool with an old destination.
    guest_.Destination.SetTarget({});
    guest_.Recycle();
    return TaskStatus::Success;
  }
};

}  // namespace

// Null is no error here: NormalGuest::MakeTask then tries the tasks of IPeople.
TaskPointer MakeGuestTask(NormalGuest& guest, const TaskSettings& settings) {
  const std::string& type = settings.type;
  // Looks the slot up once, so that later checks need no search by name. `otherwise` decides the
  // meaning: Failure answers at once that the variable is not set, while Running makes the graph
  // wait until it is.
  const auto variable = [&](std::string_view name, TaskStatus otherwise) {
    return std::make_unique<ICondition>(settings, [&guest, slot = guest.Behaviour.SlotOf(name), otherwise] {
      return guest.Behaviour.Variable(slot) ? TaskStatus::Success : otherwise;
    });
  };

  if (type == "Be_EnterDoor") return std::make_unique<Be_EnterDoor>(guest, settings);
  if (type == "Be_Exercise") return std::make_unique<Be_Exercise>(guest);
  if (type == "Be_Comsume") return std::make_unique<Be_Comsume>(guest);
  if (type == "Be_GoHome") return std::make_unique<Be_GoHome>(guest);
  if (type == "Be_GoHomeReally") return std::make_unique<Be_GoHomeReally>(guest);
  if (type == "Be_InLineHead") return variable(NormalGuest::kInLineHead, TaskStatus::Failure);
  if (type == "Be_HasComsumeFinal") return variable(NormalGuest::kComsumed, TaskStatus::Failure);
  if (type == "Be_ReadyGoHome") return variable(NormalGuest::kGoHome, TaskStatus::Running);
  if (type == "Be_ReadyGoHomeReally") return variable(NormalGuest::kGoHomeReally, TaskStatus::Running);
  if (type == "Be_InDoor") return std::make_unique<PlainTask>([&guest] { return StatusOf(guest.InDoor()); });
  if (type == "Be_HasExecrise")
    return std::make_unique<ICondition>(settings, [&guest] { return StatusOf(guest.Floor.HasExecrise()); });
  if (type == "Be_OpenGoHome") {
    return std::make_unique<PlainTask>([&guest] {
      // Releases a Be_ReadyGoHome that is waiting on this variable.
      guest.Behaviour.SetVariable(NormalGuest::kGoHome, true);
      return TaskStatus::Success;
    });
  }
  return nullptr;
}

}  // namespace wuguan
