#pragma once

#include "tables/Table.h"

namespace wuguan {

// The cost of an artefact's stars. No feature offers them.
class PropertyGodCraftStar : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, CostCount);
  WUGUAN_COLUMNS_END;
};

class PropertyGodCraftStarManager : public Table<PropertyGodCraftStar> {
  WUGUAN_TABLE(PropertyGodCraftStarManager, PropertyGodCraftStar, "god_pet_star");
};

}  // namespace wuguan
