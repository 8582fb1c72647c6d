#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The weighted harvests of the temple's plots.
class PropertyFieldBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, Field);
  WUGUAN_COLUMN(ItemId, PropertyID);  // Each draw yields one.
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyFieldBonusManager : public GroupedTable<PropertyFieldBonus, &PropertyFieldBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyFieldBonusManager, PropertyFieldBonus, "field_bonus");

  RowList<PropertyFieldBonus> GetPropertyGuideTaskBonus(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
