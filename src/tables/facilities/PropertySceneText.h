#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// Lines of chatter, by the scene in which they are spoken.
class PropertySceneText : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, SceneType);  // 1 letter interlude, 2 a guest won over, 3 disciple introduction.
  WUGUAN_COLUMN(Text, Text);
  WUGUAN_COLUMNS_END;
};

class PropertySceneTextManager : public GroupedTable<PropertySceneText, &PropertySceneText::SceneType> {
  WUGUAN_TABLE(PropertySceneTextManager, PropertySceneText, "scene_text");

  RowList<PropertySceneText> GetSceneText(int num) const { return Group(num); }
};

}  // namespace wuguan
