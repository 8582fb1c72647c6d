#pragma once

#include "tables/Table.h"

namespace wuguan {

// The steps of the tutorial.
class PropertyGuide : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Group);  // The talk of PropertyGuideStory played at this step.
  WUGUAN_COLUMN(Text, GuidePoint);
  WUGUAN_COLUMNS_END;
};

class PropertyGuideManager : public Table<PropertyGuide> {
  WUGUAN_TABLE(PropertyGuideManager, PropertyGuide, "guide");
};

}  // namespace wuguan
