/*
 * Runs the clocks that bring people to the hall and keeps the list of guests in play. Enable
 * restores the saved queue and the guests at machines, then hooks FixedUpdate, which steps a clock
 * for ordinary guests and one for each kind of visitor; a clock that is due calls MakePeople.
 * Every ordinary arrival raises a saved count from which the next period is computed, so guests
 * come more slowly as it grows. The getters filter the list, which guests join in their Init.
 */
#include "hall/guests/PeopleSystem.h"

#include <algorithm>

#include "engine/system/Seam.h"
#include "frame/ui/MainScreen.h"
#include "hall/guests/NormalGuest.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/walkers/MainHall.h"
#include "hall/walkers/Trans_MoveableArea.h"
#include "persistence/SaveSystem.h"

namespace wuguan {
namespace {

constexpr int kSecondsPerCountedGuest = 5;
constexpr float kSpecialGuestInterval = 180;
constexpr float kHallEventInterval = 60;
constexpr std::size_t kMostHallEvents = 2;
constexpr float kBirthSpread = 100;

}  // namespace

PeopleSystem& PeopleSystem::Instance() { return Runtime::State<PeopleSystem>(); }

void PeopleSystem::Init() {
  NormalTime = specialTime_ = wuGuanEventTime_ = 0;
  RefreshNormalGuestTimer();
}

void PeopleSystem::Enable() {
  const OthersSave save = SaveSystem().LoadOthers();
  Trans_OutDoorArea::Instance().AddPeople(save.LinePeople);
  // Capped at the number of machines, as a guest beyond it would have none to stand at.
  for (int i = 0; i < std::min(save.ExercisePeople, Trans_MoveableArea::kMachines); ++i)
    MakeNormalGuest().ChangeBehavior(NormalGuestBehaviorState::Execrise);
  // Ends the life of an earlier hook, so that enabling twice does not step the clocks twice.
  scope_.Renew();
  Loop::Current().OnFixedStep(scope_.Life(), [this] { FixedUpdate(); });
}

float PeopleSystem::GetTimer(PeopleType type) {
  switch (type) {
    case PeopleType::NormalGuest: {
      const auto counted = static_cast<float>(SaveSystem().LoadOthers().NormalGuestNum);
      // Twelve counted guests give 60 seconds, unless kLongestInterval is lower. A count of 0
      // gives 0, which makes the clock due on every step.
      return std::min<float>(kSecondsPerCountedGuest * counted, kLongestInterval);
    }
    case PeopleType::SpecialGuest: return kSpecialGuestInterval;
    case PeopleType::WuGuanEvent: return kHallEventInterval;
    default: return 0;
  }
}

bool PeopleSystem::MakePeople(PeopleType type, int count) {
  IVisitorArrivals* visitors = Seam<IVisitorArrivals>::Get();
  switch (type) {
    case PeopleType::WuGuanEvent:
      // The flag falls only when the visitor was accepted. Otherwise the clock keeps running and
      // tries again after a full interval, also while nothing is connected to the seam.
      if (visitors && visitors->AddWuGuanEvent()) AddWuGuanEvent = false;
      return true;
    case PeopleType::SpecialGuest:
      if (visitors && visitors->AddSpecialGuest()) AddSpeicalGuest = false;
      return true;
    case PeopleType::NormalGuest:
      // An overloaded queue adds nobody and leaves the saved count alone, so the period does not
      // grow for guests who never came.
      if (Trans_OutDoorArea& queue = Trans_OutDoorArea::Instance(); !queue.LineOverLoad()) {
        for (int i = 0; i < count; ++i) {
          SaveSystem().SaveOtherNormalGuestAdd();
          queue.AddPeople(1);
        }
        MainScreen::AttractGuestTalk();
      }
      return true;
    default: return false;
  }
}

void PeopleSystem::RefreshNormalGuestTimer() {
  NormalTimer = static_cast<int>(GetTimer(PeopleType::NormalGuest));
}

void PeopleSystem::OpenSpecialGuest(bool atOnce) {
  // The clock runs only while no special guest is saved. `atOnce` fills it, so that it is due on
  // the next step.
  AddSpeicalGuest = SaveSystem().LoadEvent().SpecialGuests.empty();
  if (atOnce) specialTime_ = kSpecialGuestInterval;
}

void PeopleSystem::OpenWuGuanEvent(bool atOnce) {
  AddWuGuanEvent = SaveSystem().LoadEvent().WuGuanEvents.size() < kMostHallEvents;
  if (atOnce) wuGuanEventTime_ = kHallEventInterval;
}

NormalGuest& PeopleSystem::MakeNormalGuest() {
  // Spread by up to 100 to either side, so that guests do not all appear on one spot.
  const Vec2 birth =
      MainHall().Trans_BornPos.Position() + Vec2{Random::Range(-kBirthSpread, kBirthSpread), 0};
  auto& guest = FactoryManager::GetTemplateScriptSync<NormalGuest>(MainHall().OutDoorArea, birth);
  guest.ExInit();
  return guest;
}

void PeopleSystem::PutInGuest(NormalGuest& guest) {
  // A guest that starts a second turn runs Init while still listed; a second entry would count it
  // twice in the getters.
  if (std::ranges::count(guests_, &guest) == 0) guests_.push_back(&guest);
}

template <class Test>
PeopleSystem::Guests PeopleSystem::Where(Test test) const {
  Guests found;
  for (NormalGuest* guest : guests_) {
    if (test(*guest)) found.push_back(guest);
  }
  return found;
}

PeopleSystem::Guests PeopleSystem::GetExercisedGuest() const {
  // A guest that has won another turn is left out, as its training is not over.
  return Where([](const NormalGuest& guest) { return guest.Exerised && !guest.ExecriseAgain; });
}

PeopleSystem::Guests PeopleSystem::GetNotOnLineGuest() const {
  return Where([](const NormalGuest& guest) { return !guest.Queue.InLine(guest); });
}

PeopleSystem::Guests PeopleSystem::GetExerciseGuest() const {
  return Where([](const NormalGuest& guest) { return guest.Exerising; });
}

PeopleSystem::Guests PeopleSystem::GetExerciseNoExtraMoneyGuest() const {
  return Where([](const NormalGuest& guest) { return guest.Exerising && !guest.HasExtraMoney; });
}

PeopleSystem::Guests PeopleSystem::GetExerciseNoExtraDiscipleProGuest() const {
  return Where([](const NormalGuest& guest) { return guest.Exerising && !guest.HasExtraDisciplePro; });
}

PeopleSystem::Guests PeopleSystem::GetReadyExericseGuest() const {
  return Where([](const NormalGuest& guest) {
    // The active bubble marks a guest that is waiting to be taught. NormalGuest saves the size of
    // this list, and Enable reads it back.
    return !guest.Exerised && !guest.Exerising && guest.Btn_LearnKongfu.Active();
  });
}

void PeopleSystem::FixedUpdate() {
  if (AddPeople) StepNormalClock();
  if (AddSpeicalGuest) StepVisitorClock(specialTime_, PeopleType::SpecialGuest);
  if (AddWuGuanEvent) StepVisitorClock(wuGuanEventTime_, PeopleType::WuGuanEvent);
}

void PeopleSystem::StepNormalClock() {
  if (NormalTime < static_cast<float>(NormalTimer)) {
    NormalTime += Loop::kFixedStep;
    return;
  }
  // With no period the clock is due on every step, and the player is told of a full queue only once.
  const bool full = Trans_OutDoorArea::Instance().Full();
  // On the first step with a full queue and no period, the old value is false and the call goes
  // through. Later steps return here until there is room or a period again.
  if (std::exchange(turnedAway_, full && NormalTimer == 0) && turnedAway_) return;
  MakePeople(PeopleType::NormalGuest);
  NormalTime = 0;
  RefreshNormalGuestTimer();
}

void PeopleSystem::StepVisitorClock(float& time, PeopleType type) {
  if (time < GetTimer(type)) {
    time += Loop::kFixedStep;
    return;
  }
  // Reset before the attempt and whatever its outcome, so a refused visitor is tried again only
  // after the whole interval.
  time = 0;
  MakePeople(type);
}

}  // namespace wuguan
