#pragma once

#include "tables/Table.h"

namespace wuguan {

// The places where talks are held.
class PropertyDialogueBg : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Bg);
  WUGUAN_COLUMN(Code, Pic);  // A picture that covers the whole screen behind the talk, or empty for none.
  WUGUAN_COLUMNS_END;
};

class PropertyDialogueBgManager : public Table<PropertyDialogueBg> {
  WUGUAN_TABLE(PropertyDialogueBgManager, PropertyDialogueBg, "main_story_bg");
};

}  // namespace wuguan
