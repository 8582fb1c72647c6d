#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The reward groups of the daily and weekly tasks and their chests.
class PropertyTaskBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyTaskBonusManager : public GroupedTable<PropertyTaskBonus, &PropertyTaskBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyTaskBonusManager, PropertyTaskBonus, "task_bonus");

  RowList<PropertyTaskBonus> GetReward(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
