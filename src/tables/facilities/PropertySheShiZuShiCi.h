#pragma once

#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

// The facility levels of the ancestral temple.
class PropertySheShiZuShiCi : public PropertySheShi {};

class PropertySheShiZuShiCiManager : public FacilityTable<PropertySheShiZuShiCi> {
  WUGUAN_TABLE(PropertySheShiZuShiCiManager, PropertySheShiZuShiCi, "sheshi_zushici");
};

}  // namespace wuguan
