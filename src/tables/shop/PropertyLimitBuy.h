#pragma once

#include "tables/Table.h"

namespace wuguan {

// The daily-limited ways to get each token: one row for a token and a way of paying.
class PropertyLimitBuy : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, PropertyID);  // The token sold.
  WUGUAN_COLUMN(Int, BuyCount);
  WUGUAN_COLUMN(ItemId, CostPropertyID);  // An item id, kPaidByAdvert or kFree.
  WUGUAN_COLUMN(Int, CostCount);
  WUGUAN_COLUMN(Int, Limit);  // Purchases a day.
  WUGUAN_COLUMNS_END;

  static constexpr int kPaidByAdvert = 0;
  static constexpr int kFree = -1;
};

class PropertyLimitBuyManager : public Table<PropertyLimitBuy> {
  WUGUAN_TABLE(PropertyLimitBuyManager, PropertyLimitBuy, "limit_buy");

  // The row that sells the token `typeID` for the paying item `id`, both as stored.
  const PropertyLimitBuy* GetPropertyLimitBuy(std::string_view typeID, std::string_view id) const {
    return First([&](const Row& row) { return row.PropertyID() == typeID && row.CostPropertyID() == id; });
  }
};

}  // namespace wuguan
