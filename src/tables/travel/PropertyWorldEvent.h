#pragma once

#include "tables/Item.h"

namespace wuguan {

// An event in the wider world. It has no table.
class PropertyWorldEvent : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Name);
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(Int, Honor);
  WUGUAN_COLUMNS_END;
};

}  // namespace wuguan
