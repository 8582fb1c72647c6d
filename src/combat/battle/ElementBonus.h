// What a team gains by fielding three or more of one element: a bonus against the element that it counters.
#pragma once

#include "combat/battle/Fighter.h"

namespace wuguan {

class PropertyWuXing;

struct ElementBonus {
  static constexpr int kLeastMembers = 3;

  // Of equally common elements, the one seen first counts.
  static ElementBonus Of(const Fighters& team);
  explicit operator bool() const { return Element != nullptr; }

  // What a member's stats are multiplied by: this bonus, and a tenth more when its own element counters.
  float Factor(const Fighter& member, const Fighter& opponent) const;

  const PropertyWuXing* Element = nullptr;
  int Members = 0;
  int Percent = 0;
};

}  // namespace wuguan
