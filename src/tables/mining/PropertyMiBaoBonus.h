#pragma once

#include "tables/Table.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The weighted loot of the dig game's secret treasure.
class PropertyMiBaoBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyMiBaoBonusManager : public Table<PropertyMiBaoBonus> {
  WUGUAN_TABLE(PropertyMiBaoBonusManager, PropertyMiBaoBonus, "mibao_bonus");
};

}  // namespace wuguan
