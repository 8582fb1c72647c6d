#pragma once

#include <vector>

#include "engine/system/Lifetime.h"

namespace wuguan {

class NormalGuest;

enum class PeopleType { NormalGuest, SpecialGuest, WuGuanEvent, EscortGuest };

// Brings the visitors whose clocks PeopleSystem keeps. Each call returns true when that clock should stop.
class IVisitorArrivals {
 public:
  virtual ~IVisitorArrivals() = default;
  virtual bool AddSpecialGuest() = 0;
  virtual bool AddWuGuanEvent() = 0;
};

// The clocks by which guests, special guests and hall events arrive, and the list of guests in the scene.
class PeopleSystem {
 public:
  using Guests = std::vector<NormalGuest*>;
  // Seconds between guests once the count of them has reached its limit.
  static constexpr int kLongestInterval = 300;

  static PeopleSystem& Instance();

  void Init();
  // Brings back the queue and the guests who were waiting at machines, and starts the clocks.
  void Enable();

  // Seconds between arrivals.
  static float GetTimer(PeopleType type);
  // Normal guests are counted and join the queue, unless it is full. False for a type that nobody makes.
  bool MakePeople(PeopleType type, int count = 1);
  // The time that has passed on the clock is kept.
  void RefreshNormalGuestTimer();
  // Each lets its clock run if the save has room for such a visitor. With `atOnce`, one is due immediately.
  void OpenSpecialGuest(bool atOnce = false);
  void OpenWuGuanEvent(bool atOnce = false);

  // A guest on the road, who is neither counted nor given a place in the queue.
  static NormalGuest& MakeNormalGuest();
  void PutInGuest(NormalGuest& guest);
  void RemoveGuest(NormalGuest& guest) { std::erase(guests_, &guest); }

  // All in order of arrival.
  const Guests& GetGuest() const { return guests_; }
  // Done, and not about to train again.
  Guests GetExercisedGuest() const;
  Guests GetNotOnLineGuest() const;
  Guests GetExerciseGuest() const;
  Guests GetExerciseNoExtraMoneyGuest() const;
  Guests GetExerciseNoExtraDiscipleProGuest() const;
  // Waiting at a machine with the bubble shown.
  Guests GetReadyExericseGuest() const;

  // Seconds gone on the normal clock, and its period.
  float NormalTime = 0;
  int NormalTimer = 0;
  // Whether each clock runs.
  bool AddPeople = true;
  bool AddSpeicalGuest = false;
  bool AddWuGuanEvent = false;

 private:
  void FixedUpdate();
  void StepNormalClock();
  void StepVisitorClock(float& time, PeopleType type);
  template <class Test>
  Guests Where(Test test) const;

  Guests guests_;
  float specialTime_ = 0;
  float wuGuanEventTime_ = 0;
  bool turnedAway_ = false;
  Scope scope_;
};

}  // namespace wuguan
