#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted rewards of the hall challenges.
class PropertyWuGuanEventBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyWuGuanEventBonusManager
    : public GroupedTable<PropertyWuGuanEventBonus, &PropertyWuGuanEventBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyWuGuanEventBonusManager, PropertyWuGuanEventBonus, "wuguan_event_bonus");
};

}  // namespace wuguan
