#pragma once

#include "tables/Table.h"

namespace wuguan {

// The price of each further reading slot.
class PropertyZhenyiReadPosition : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, UnlockCost);  // In YuanBao.
  WUGUAN_COLUMNS_END;
};

class PropertyZhenyiReadPositionManager : public Table<PropertyZhenyiReadPosition> {
  WUGUAN_TABLE(PropertyZhenyiReadPositionManager, PropertyZhenyiReadPosition, "zhenyi_read_position");
};

}  // namespace wuguan
