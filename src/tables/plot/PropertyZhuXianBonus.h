#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The rewards of the plot levels.
class PropertyZhuXianBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyZhuXianBonusManager
    : public GroupedTable<PropertyZhuXianBonus, &PropertyZhuXianBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyZhuXianBonusManager, PropertyZhuXianBonus, "zhuxian_bonus");

  // Only the first row of a group pays.
  const PropertyZhuXianBonus* GetPropertyZhuXianBonus(std::string_view id) const {
    const RowList<Row> rows = Group(id);
    return rows.empty() ? nullptr : rows.front();
  }
};

}  // namespace wuguan
