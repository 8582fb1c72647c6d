#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted rewards of travels.
class PropertyYouLiBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);  // Weight within the group.
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyYouLiBonusManager : public GroupedTable<PropertyYouLiBonus, &PropertyYouLiBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyYouLiBonusManager, PropertyYouLiBonus, "youli_bonus");

  RowList<PropertyYouLiBonus> GetPropertyYouLiBonusType(std::string_view group) const { return Group(group); }
};

}  // namespace wuguan
