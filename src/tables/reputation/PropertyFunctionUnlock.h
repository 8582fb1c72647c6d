#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The functions of the game and the reputation level at which each opens.
class PropertyFunctionUnlock : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, HonorLevel);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;
};

class PropertyFunctionUnlockManager
    : public GroupedTable<PropertyFunctionUnlock, &PropertyFunctionUnlock::HonorLevel> {
  WUGUAN_TABLE(PropertyFunctionUnlockManager, PropertyFunctionUnlock, "function_unlock");

  // Many levels open nothing, so an empty answer is not logged.
  RowList<PropertyFunctionUnlock> GetPropertyFunctionUnlocks(int level) const {
    return HasGroup(level) ? Group(level) : RowList<Row>{};
  }
};

}  // namespace wuguan
