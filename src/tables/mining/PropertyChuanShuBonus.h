#pragma once

#include "tables/Item.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// A weighted reward for carrying a letter. It has no table.
class PropertyChuanShuBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

}  // namespace wuguan
