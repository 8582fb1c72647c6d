// One offer of the pedlar.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

struct PropertySellType {
  WUGUAN_FIELD(std::string, PropertyID);
  WUGUAN_FIELD(int, Num);
  WUGUAN_FIELD(int, Cost);
  WUGUAN_FIELD(wuguan::PropertyPropertyType, PropertyPropertyType);  // what the cost is paid in

  bool operator==(const PropertySellType&) const = default;
};

}  // namespace wuguan
