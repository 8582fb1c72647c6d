#pragma once

#include "tables/Table.h"

namespace wuguan {

// The wines, from worst to best, with their recipes.
class PropertyWine : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(ItemId, ID);
  WUGUAN_COLUMN(ItemId, MaterialID1);
  WUGUAN_COLUMN(ItemId, MaterialID2);
  WUGUAN_COLUMN(ItemId, MaterialID3);
  WUGUAN_COLUMN(ItemId, MaterialID4);
  WUGUAN_COLUMN(Int, Duaration);     // Minutes of brewing.
  WUGUAN_COLUMN(Int, MCostYuanBao);  // Price of each missing material.
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;

  std::vector<std::string> Materials() const {
    return {MaterialID1(), MaterialID2(), MaterialID3(), MaterialID4()};
  }
};

class PropertyWineManager : public Table<PropertyWine> {
  WUGUAN_TABLE(PropertyWineManager, PropertyWine, "wine");

  // The wine's position, or 0 for a row that is not a wine of the table. Rows are matched by id, so one that
  // was looked up before a change of language keeps its place.
  int IndexOfWineManager(const PropertyWine& wine) const {
    const int position = GetNum(wine.ID());
    return position < 0 ? 0 : position;
  }
};

}  // namespace wuguan
