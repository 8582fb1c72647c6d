#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The weighted luck grades that praying with each wine can bring.
class PropertyWineLcuky : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, WineID);
  WUGUAN_COLUMN(Int, LuckyID);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyWineLuckyManager : public GroupedTable<PropertyWineLcuky, &PropertyWineLcuky::WineID> {
  WUGUAN_TABLE(PropertyWineLuckyManager, PropertyWineLcuky, "wine_lucky");

  RowList<PropertyWineLcuky> GetWineLcuky(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
