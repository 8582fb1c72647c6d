#pragma once

#include "tables/Table.h"

namespace wuguan {

// The weighted pool of the insight draw.
class PropertyZhenYiDraw : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, ZhenYiD);  // The card.
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyZhenYiDrawManager : public Table<PropertyZhenYiDraw> {
  WUGUAN_TABLE(PropertyZhenYiDrawManager, PropertyZhenYiDraw, "zhenyi_draw");
};

}  // namespace wuguan
