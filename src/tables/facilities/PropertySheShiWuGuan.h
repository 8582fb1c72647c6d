#pragma once

#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

// The facility levels of the hall.
class PropertySheShiWuGuan : public PropertySheShi {};

class PropertySheShiWuGuanManager : public FacilityTable<PropertySheShiWuGuan> {
  WUGUAN_TABLE(PropertySheShiWuGuanManager, PropertySheShiWuGuan, "sheshi_wuguan");
};

}  // namespace wuguan
