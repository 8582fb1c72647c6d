#pragma once

#include "tables/Table.h"

namespace wuguan {

// Names for a disciple's standing. No screen shows them.
class PropertyDiZiLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Name);
  WUGUAN_COLUMNS_END;
};

class PropertyDiZiLevelManager : public Table<PropertyDiZiLevel> {
  WUGUAN_TABLE(PropertyDiZiLevelManager, PropertyDiZiLevel, "dizi_level");
};

}  // namespace wuguan
