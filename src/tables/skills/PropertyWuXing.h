#pragma once

#include "tables/Table.h"

namespace wuguan {

// The five elements.
class PropertyWuXing : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, KeZhi);  // The element that this one counters.
  WUGUAN_COLUMN(Int, Effect);
  WUGUAN_COLUMN(Int, Effect3);  // The bonus of a line-up with three of this element.
  WUGUAN_COLUMN(Int, Effect4);
  WUGUAN_COLUMN(Int, Effect5);
  WUGUAN_COLUMN(ItemId, StarUpPropertyID);  // The fragment spent on realms.
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;
};

class PropertyWuXingManager : public Table<PropertyWuXing> {
  WUGUAN_TABLE(PropertyWuXingManager, PropertyWuXing, "wuxing");

  const PropertyWuXing& GetRandomWuXing() const { return *RandomRows(1).at(0); }
};

}  // namespace wuguan
