#pragma once

#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

// The facility levels of the scripture library.
class PropertySheShiCangJingGe : public PropertySheShi {};

class PropertySheShiCangJingGeManager : public FacilityTable<PropertySheShiCangJingGe> {
  WUGUAN_TABLE(PropertySheShiCangJingGeManager, PropertySheShiCangJingGe, "sheshi_cangjingge");
};

}  // namespace wuguan
