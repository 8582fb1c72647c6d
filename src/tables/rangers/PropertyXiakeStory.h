#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The pages of the rangers' stories.
class PropertyXiakeStory : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, XiaKeID);
  WUGUAN_COLUMN(Int, IntamacyLevel);  // The story step.
  WUGUAN_COLUMN(Int, Sequence);       // The page within the step.
  WUGUAN_COLUMN(Text, Story);
  WUGUAN_COLUMNS_END;
};

class PropertyXiakeStoryManager : public GroupedTable<PropertyXiakeStory, &PropertyXiakeStory::XiaKeID> {
  WUGUAN_TABLE(PropertyXiakeStoryManager, PropertyXiakeStory, "xiake_story");

  RowList<PropertyXiakeStory> GetXiakeType(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
