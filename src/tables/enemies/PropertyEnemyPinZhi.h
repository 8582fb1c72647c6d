#pragma once

#include "tables/Item.h"

namespace wuguan {

// The name of an opponent's grade. It has no table.
class PropertyEnemyPinZhi : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;
};

}  // namespace wuguan
