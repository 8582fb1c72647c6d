#pragma once

#include <vector>

#include "persistence/values/PropertyEquipmentType.h"

namespace wuguan {

class Disciple;

// An owned piece and where it is.
struct Equipment {
  static constexpr int kMostStars = 5;

  // The bag in order of gain, then what each disciple of the roster wears, slot by slot.
  static std::vector<Equipment> Owned();
  // The same without the pieces that have all their stars.
  static std::vector<Equipment> Forgeable();

  // Takes the piece off its wearer, if it has one.
  void MoveToBag() const;

  PropertyEquipmentType Type;
  Disciple* Wearer = nullptr;  // null for a piece in the bag
};

}  // namespace wuguan
