#pragma once

#include "tables/Table.h"

namespace wuguan {

// The luck grades.
class PropertyLucky : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(StoredText, Name);
  WUGUAN_COLUMN(Int, Lucky);  // The luck that the grade gives.
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, DayPercent);  // Weight in the daily draw.
  WUGUAN_COLUMNS_END;
};

class PropertyLuckyManager : public Table<PropertyLucky> {
  WUGUAN_TABLE(PropertyLuckyManager, PropertyLucky, "lucky");
};

}  // namespace wuguan
