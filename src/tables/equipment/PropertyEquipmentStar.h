#pragma once

#include "tables/Table.h"

namespace wuguan {

// The percentages by which each star level raises a piece's stats.
class PropertyEquipmentStar : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Int, WaiBai);
  WUGUAN_COLUMN(Int, NeiBai);
  WUGUAN_COLUMN(Int, QingBai);
  WUGUAN_COLUMNS_END;
};

class PropertyEquipmentStarManager : public Table<PropertyEquipmentStar> {
  WUGUAN_TABLE(PropertyEquipmentStarManager, PropertyEquipmentStar, "equipment_star");
};

}  // namespace wuguan
