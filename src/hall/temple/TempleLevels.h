// What the plots and the vats have in common: each level of their slot takes minutes off their timer.
#pragma once

#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

inline constexpr int kSecondsAMinute = 60;

// The highest level owned in the row's slot.
inline const PropertySheShi* BestTempleLevel(const PropertySheShi& row) {
  const PropertySheShi* best = ExcelSystem::GetValidSheshi(PropertySheShi::kZuShiCi, row.GetPosition());
  return best ? best : &row;
}

// The seconds that `row` gains over `best`, which it then replaces. A level that was owned before gains none,
// however often it is put back in use.
inline int RaiseTempleLevel(const PropertySheShi*& best, const PropertySheShi& row) {
  if (row.GetID() <= best->GetID()) return 0;
  const int minutes = row.GetDuaration() - best->GetDuaration();
  best = &row;
  return minutes * kSecondsAMinute;
}

}  // namespace wuguan
