// One piece of equipment: a row of the equipment table and a star level. Equal pieces are interchangeable.
#pragma once

#include <optional>
#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

class PropertyEquipment;

// The slot in which a piece is worn. No disciple has one for ShenQi.
enum class EquipmentType { WuQi, YiFu, XieZi, ShenQi };

struct PropertyEquipmentType {
  WUGUAN_FIELD_OR_NULL(std::string, EquipmentID);  // empty for an empty slot
  WUGUAN_FIELD(int, Level);                        // stars, 0 to 5

  bool Empty() const { return EquipmentID.empty(); }
  bool Equal(const PropertyEquipmentType& other) const { return *this == other; }
  bool operator==(const PropertyEquipmentType&) const = default;

  // Null, nothing and 0 when the id names no row.
  const PropertyEquipment* GetEquipment() const;
  std::optional<EquipmentType> GetEquipmentType() const;
  // The row's stats raised by the stars.
  int GetWai() const;
  int GetNei() const;
  int GetQing() const;
};

}  // namespace wuguan
