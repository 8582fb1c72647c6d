#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted rewards of the special guests' games.
class PropertySpecialGuestBonus : public WeightedBonus {};

class PropertySpecialGuestBonusManager
    : public GroupedTable<PropertySpecialGuestBonus, &PropertySpecialGuestBonus::BonusGroup> {
  WUGUAN_TABLE(PropertySpecialGuestBonusManager, PropertySpecialGuestBonus, "special_guest_bonus");
};

}  // namespace wuguan
