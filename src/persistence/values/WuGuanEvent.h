// A rival's challenge that waits at the hall.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "tables/core/PropertyType.h"
#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {

struct WuGuanEvent {
  WUGUAN_FIELD(std::string, WuGuanEventType);                 // the hall-event row's stored id
  WUGUAN_FIELD(std::string, TimeStick);                       // when it arrived, which is also its identity
  WUGUAN_FIELD_OR_NULL(std::vector<PropertyEnemy>, Enemies);  // empty until its screen is first opened
  WUGUAN_FIELD(std::vector<PropertyType>, Rewards);

  bool Equal(const WuGuanEvent& other) const { return TimeStick == other.TimeStick; }
};

}  // namespace wuguan
