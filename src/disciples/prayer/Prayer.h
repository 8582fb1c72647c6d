// The rules of the luck prayer: three places before the shrine, of which two open for a while after an
// advert, and one jar of wine that gives everyone in them a new luck. A refusal is told to the player.
#pragma once

#include <array>
#include <vector>

namespace wuguan {

class Disciple;
class PropertyWine;

enum class LunvaleNiangPositionState { Exist, Plus, AdPlus };

class Prayer {
 public:
  // Slots count from 0 here.
  static constexpr int kSlots = 3;

  struct Blessing {
    const Disciple* Who;
    float Before;
    float After;
  };

  Prayer() { ReadTimes(); }

  // The best wine owned, or null.
  static const PropertyWine* Wine();
  // An advert's reward: opens the second slot or, while that one is open, the third. A prayer that is being
  // arranged learns of it through ReadTimes.
  static void UnLock();
  void ReadTimes();

  LunvaleNiangPositionState StateOf(int slot) const;
  // Until the second or third slot closes.
  double SecondsLeft(int slot) const;
  // Null for an empty slot, and for a closed one.
  Disciple* At(int slot) const { return Open(slot) ? placed_.at(slot) : nullptr; }

  // A closed slot takes nobody, and nobody stands in two.
  void Place(int slot, Disciple* disciple);
  void Clear() { placed_ = {}; }
  // Those who are not placed, the unluckiest first.
  std::vector<Disciple*> Candidates() const;
  // Fills the empty slots that are open.
  void AutoChoice();
  // Offers the wine and empties the slots. Empty when it is refused.
  std::vector<Blessing> Pray();

 private:
  bool Open(int slot) const { return slot == 0 || SecondsLeft(slot) >= 0; }
  bool Placed(const Disciple* disciple) const;

  std::array<Disciple*, kSlots> placed_{};
  std::array<double, kSlots> endTimes_{};
};

}  // namespace wuguan
