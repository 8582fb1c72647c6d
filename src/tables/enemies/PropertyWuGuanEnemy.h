#pragma once

#include "tables/Table.h"

namespace wuguan {

// The rival halls of the plot: a master and a team of up to five.
class PropertyWuGuanEnemy : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, CharacterID);  // The master, among the speakers.
  WUGUAN_COLUMN(Int, DiZiID1);
  WUGUAN_COLUMN(Int, DiZiID2);
  WUGUAN_COLUMN(Int, DiZiID3);
  WUGUAN_COLUMN(Int, DiZiID4);
  WUGUAN_COLUMN(Int, DiZiID5);
  WUGUAN_COLUMN(Int, LevelType);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;

  // The stored ids of the members, without the empty places.
  std::vector<std::string> GetDizi() const;
};

class PropertyWuGuanEnemyManager : public Table<PropertyWuGuanEnemy> {
  WUGUAN_TABLE(PropertyWuGuanEnemyManager, PropertyWuGuanEnemy, "wuguan_enemy");

  // Five rows from the `num`-th on, as far as the table reaches.
  RowList<PropertyWuGuanEnemy> GetEnemies(int num) const {
    return RowsAt({num - 1, num, num + 1, num + 2, num + 3});
  }
};

}  // namespace wuguan
