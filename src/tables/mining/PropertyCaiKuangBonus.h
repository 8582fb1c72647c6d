#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted loot of idle mining.
class PropertyCaiKuangBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyCaiKuangBonusManager
    : public GroupedTable<PropertyCaiKuangBonus, &PropertyCaiKuangBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyCaiKuangBonusManager, PropertyCaiKuangBonus, "caikuang_bonus");
};

}  // namespace wuguan
