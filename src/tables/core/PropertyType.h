#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace wuguan {

enum class PropertyPropertyType;

// A stack of one item: the unit of every reward and every cost.
struct PropertyType {
  PropertyType() = default;
  PropertyType(std::string propertyId, int num) : PropertyID(std::move(propertyId)), Num(num) {}
  PropertyType(std::string propertyId, std::string_view encodedNum);
  PropertyType(PropertyPropertyType kind, int num);

  bool IsEmpty() const;
  void Empty() { PropertyID.clear(); }

  bool operator==(const PropertyType&) const = default;

  std::string PropertyID;  // As the item table stores it.
  int Num = 0;
};

}  // namespace wuguan
