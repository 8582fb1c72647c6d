#pragma once

#include "tables/Table.h"

namespace wuguan {

// A disciple's base stats at each level.
class PropertyDiZiKongfuLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Exp);  // Needed to rise to the next level.
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMNS_END;
};

class PropertyDiZiKongfuLevelManager : public Table<PropertyDiZiKongfuLevel> {
  WUGUAN_TABLE(PropertyDiZiKongfuLevelManager, PropertyDiZiKongfuLevel, "dizi_kungfu_level");
};

}  // namespace wuguan
