#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "tables/core/ConstType.h"
#include "tables/core/PropertyProperty.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

class Disciple;
class PropertySheShi;

// The lookups that every feature needs: rows by id, constants, items and facilities. It has no state.
class ExcelSystem {
 public:
  // The same as Manager::Load().Find(id).
  template <class Row, class Manager>
  static const Row* GetInformation(std::string_view id) {
    return Manager::Load().Find(id);
  }
  template <class Row, class Manager>
  static const Row* GetInformation(int id) {
    return Manager::Load().Find(id);
  }

  // These raise when the constant is missing or is no such number, which the import rules out.
  static int GetConstInt(ConstType key);
  static float GetConstFloat(ConstType key);

  static const PropertyProperty& GetPropertyProperty(PropertyPropertyType kind);
  static const PropertyProperty* GetPropertyProperty(std::string_view id);

  // The facility level with this stored id, from the table of its area.
  static const PropertySheShi* GetSheShiInformation(std::string_view id);
  // The best owned level of a slot, or null.
  static const PropertySheShi* GetValidSheshi(int area, int position);
  // The same for each of the slots, in their order, from one look at what is owned.
  static std::vector<const PropertySheShi*> GetValidSheshis(int area, std::span<const int> positions);

  static Disciple* GetDisciple(std::string_view id);
};

// The stored id of a kind of item.
inline const std::string& ItemIdOf(PropertyPropertyType kind) {
  return ExcelSystem::GetPropertyProperty(kind).ID();
}

}  // namespace wuguan
