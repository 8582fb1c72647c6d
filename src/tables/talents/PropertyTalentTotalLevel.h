#pragma once

#include "tables/Table.h"

namespace wuguan {

// The hall master's overall talent levels, in order.
class PropertyTalentTotalLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Point);  // Spent in all to have reached this level.
  WUGUAN_COLUMNS_END;
};

class PropertyTalentTotalLevelManager : public Table<PropertyTalentTotalLevel> {
  WUGUAN_TABLE(PropertyTalentTotalLevelManager, PropertyTalentTotalLevel, "talent_total_level");

  // The points from the stored level (empty at level 0) to the next; 0 when there is no next.
  int GetNeedPoint(std::string_view levelStr) const;
};

}  // namespace wuguan
