#pragma once

#include "tables/Table.h"

namespace wuguan {

// The levels of the battle pass with their free and paid rewards, by ascending points.
class PropertyZhanLingLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, JiFen);              // Points needed.
  WUGUAN_COLUMN(Int, YuanBao);            // Price of buying the level.
  WUGUAN_COLUMN(ItemId, BasePropertyID);  // The free track.
  WUGUAN_COLUMN(Int, BaseCount);
  WUGUAN_COLUMN(ItemId, AddPropertyID1);  // The paid track.
  WUGUAN_COLUMN(Int, AddCount1);
  WUGUAN_COLUMN(ItemId, AddPropertyID2);  // Empty where the level has one paid reward.
  WUGUAN_COLUMN(Int, AddCount2);
  WUGUAN_COLUMNS_END;
};

class PropertyZhanLingLevelManager : public Table<PropertyZhanLingLevel> {
  WUGUAN_TABLE(PropertyZhanLingLevelManager, PropertyZhanLingLevel, "zhanling_level");

  struct Progress {
    int Level = 0;
    const PropertyZhanLingLevel* NowLevel = nullptr;   // Null at level 0.
    const PropertyZhanLingLevel* NextLevel = nullptr;  // At the top, the last row again.
  };
  Progress GetLevel(int jiFen) const;
};

}  // namespace wuguan
