/*
 * Pairs a ranger with a gift in each row, grouped so that one lookup yields all the gifts a ranger
 * accepts.
 */
#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// Which gifts each ranger accepts.
class PropertyXiakeGift : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, XiaKeID);
  WUGUAN_COLUMN(ItemId, GiftID);
  WUGUAN_COLUMNS_END;
};

class PropertyXiakeGiftManager : public GroupedTable<PropertyXiakeGift, &PropertyXiakeGift::XiaKeID> {
  WUGUAN_TABLE(PropertyXiakeGiftManager, PropertyXiakeGift, "xiake_gift");

  // Returns the pairing rows; the item itself is in GiftID.
  RowList<PropertyXiakeGift> GetXiakeType(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
