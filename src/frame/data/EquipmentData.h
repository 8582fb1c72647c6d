// The equipment bag. Casting has no timer: making this store delivers the pieces that have been finished.
#pragma once

#include <vector>

#include "persistence/values/PropertyEquipmentType.h"

namespace wuguan {

class EquipmentData {
 public:
  EquipmentData() { RefreshCast(); }

  // In order of gain.
  std::vector<PropertyEquipmentType> GetEquipment() const;
  // The pieces for one slot, equal ones listed once.
  std::vector<PropertyEquipmentType> GetEquipment(EquipmentType type) const;
  void AddEquipment(const PropertyEquipmentType& piece) const;
  // False when no equal piece is in the bag.
  bool RemoveEquipment(const PropertyEquipmentType& piece) const;

  void RefreshCast() const;
};

}  // namespace wuguan
