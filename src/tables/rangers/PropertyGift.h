#pragma once

#include "tables/Table.h"

namespace wuguan {

// The items that can be given to rangers.
class PropertyGift : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(ItemId, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, PinZhi);
  WUGUAN_COLUMN(Int, GetExp);  // Intimacy gained.
  WUGUAN_COLUMNS_END;
};

class PropertyGiftManager : public Table<PropertyGift> {
  WUGUAN_TABLE(PropertyGiftManager, PropertyGift, "gift");
};

}  // namespace wuguan
