#pragma once

#include "tables/Table.h"

namespace wuguan {

// The levels of intimacy with a ranger, in ascending order.
class PropertyIntamacy : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Exp);
  WUGUAN_COLUMN(Int, UnlockStory);  // Stories open from this level on, or empty when it opens none.
  WUGUAN_COLUMN(Int, DayCostUp);    // Percent chance of a rise in salary.
  WUGUAN_COLUMNS_END;
};

class PropertyIntamacyManager : public Table<PropertyIntamacy> {
  WUGUAN_TABLE(PropertyIntamacyManager, PropertyIntamacy, "intamacy");

  struct StoryProgress {
    int StoryLevel = 0;  // The story step unlocked so far, or 0.
    int NextLevel = 0;   // The next intimacy level that unlocks one, or 0.
  };
  StoryProgress GetStoryLevel(int level) const;
};

}  // namespace wuguan
