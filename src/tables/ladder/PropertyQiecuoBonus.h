#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted rewards of the ladder.
class PropertyQiecuoBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyQiecuoBonusManager
    : public GroupedTable<PropertyQiecuoBonus, &PropertyQiecuoBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyQiecuoBonusManager, PropertyQiecuoBonus, "qiecuo_bonus");

  // Every row of this group is paid for clearing the whole ladder.
  static constexpr int kFinalGroup = 2001;
};

}  // namespace wuguan
