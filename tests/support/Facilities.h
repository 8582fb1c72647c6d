#pragma once

#include "hall/facilities/BuildSystem.h"
#include "support/SavedGame.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

// A facility level by the id in its table, such as 1011.
inline const PropertySheShi& Facility(int id) { return *ExcelSystem::GetSheShiInformation(Stored(id)); }

// Owns the levels and puts them in use, free of charge.
inline void Furnish(std::initializer_list<int> ids) {
  for (const int id : ids) BuildSystem::BuyBuilding(Facility(id));
}

}  // namespace wuguan
