#pragma once

#include "tables/Table.h"

namespace wuguan {

// The six tiers of the premium shop, in tier order.
class PropertyIapShop : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Type);
  WUGUAN_COLUMN(Int, CostRMB);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);  // Doubled on the first purchase of the tier.
  WUGUAN_COLUMN(StoredText, ProductIDGoogle);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;
};

class PropertyIapShopManager : public Table<PropertyIapShop> {
  WUGUAN_TABLE(PropertyIapShopManager, PropertyIapShop, "iap_shop");
};

}  // namespace wuguan
