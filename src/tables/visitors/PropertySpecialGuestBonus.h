#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted rewards of the special guests' games.
class PropertySpecialGuestBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertySpecialGuestBonusManager
    : public GroupedTable<PropertySpecialGuestBonus, &PropertySpecialGuestBonus::BonusGroup> {
  WUGUAN_TABLE(PropertySpecialGuestBonusManager, PropertySpecialGuestBonus, "special_guest_bonus");
};

}  // namespace wuguan
