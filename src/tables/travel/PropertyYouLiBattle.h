#pragma once

#include "tables/Table.h"

namespace wuguan {

// The battles of a travel. Their opponents are made up on the spot.
class PropertyYouLiBattle : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyYouLiBattleManager : public Table<PropertyYouLiBattle> {
  WUGUAN_TABLE(PropertyYouLiBattleManager, PropertyYouLiBattle, "youli_battle");
};

}  // namespace wuguan
