#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// What can happen to a traveller in each region.
class PropertyYouLiWorldRelation : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, WorldID);
  WUGUAN_COLUMN(Int, Type);     // kQiYu, kTask or kBattle.
  WUGUAN_COLUMN(Int, YouLiID);  // A row of the table that Type names.
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;

  static constexpr int kQiYu = 1;
  static constexpr int kTask = 2;
  static constexpr int kBattle = 3;
};

class PropertyYouLiWorldRelationManager
    : public GroupedTable<PropertyYouLiWorldRelation, &PropertyYouLiWorldRelation::WorldID> {
  WUGUAN_TABLE(PropertyYouLiWorldRelationManager, PropertyYouLiWorldRelation, "youli_world_relation");

  RowList<PropertyYouLiWorldRelation> GetPropertyYouLiWorldRelationType(std::string_view id) const {
    return Group(id);
  }
};

}  // namespace wuguan
