#pragma once

#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

// The facility levels of the dormitory.
class PropertySheShiSuShe : public PropertySheShi {};

class PropertySheShiSuSheManager : public FacilityTable<PropertySheShiSuShe> {
  WUGUAN_TABLE(PropertySheShiSuSheManager, PropertySheShiSuShe, "sheshi_sushe");
};

}  // namespace wuguan
