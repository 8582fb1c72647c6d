#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted rewards of the hall challenges.
class PropertyWuGuanEventBonus : public WeightedBonus {};

class PropertyWuGuanEventBonusManager
    : public GroupedTable<PropertyWuGuanEventBonus, &PropertyWuGuanEventBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyWuGuanEventBonusManager, PropertyWuGuanEventBonus, "wuguan_event_bonus");
};

}  // namespace wuguan
