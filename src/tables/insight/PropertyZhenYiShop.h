#pragma once

#include "tables/Table.h"

namespace wuguan {

// The offers of the insight shop.
class PropertyZhenYiShop : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, ZhenYiD);  // The card.
  WUGUAN_COLUMN(Int, ZhenYiCount);
  WUGUAN_COLUMN(ItemId, CostPropertyID);
  WUGUAN_COLUMN(Int, CostPropertyCount);
  WUGUAN_COLUMN(Int, Percent);  // Weight in the daily stock.
  WUGUAN_COLUMNS_END;

  int GetCost() const { return GetCostPropertyCount(); }
};

class PropertyZhenYiShopManager : public Table<PropertyZhenYiShop> {
  WUGUAN_TABLE(PropertyZhenYiShopManager, PropertyZhenYiShop, "zhenyi_shop");
};

}  // namespace wuguan
