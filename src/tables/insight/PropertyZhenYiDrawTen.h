#pragma once

#include "tables/Table.h"

namespace wuguan {

// The pool of the one sure card of a ten-card draw. It ignores the weights and never gives its last row.
class PropertyZhenYiDrawTen : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, ZhenYiD);  // The card.
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyZhenYiDrawTenManager : public Table<PropertyZhenYiDrawTen> {
  WUGUAN_TABLE(PropertyZhenYiDrawTenManager, PropertyZhenYiDrawTen, "zhenyi_draw_ten");
};

}  // namespace wuguan
