#pragma once

#include "tables/Table.h"

namespace wuguan {

// The backgrounds of talks.
class PropertyDialogueBg : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Bg);
  WUGUAN_COLUMNS_END;
};

class PropertyDialogueBgManager : public Table<PropertyDialogueBg> {
  WUGUAN_TABLE(PropertyDialogueBgManager, PropertyDialogueBg, "main_story_bg");
};

}  // namespace wuguan
