/*
 * Holds the lines of talks with rangers, grouped by the ranger they belong to.
 */
#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// Talks with rangers. No screen plays them.
class PropertyXiakeDialog : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, XiaKeID);
  WUGUAN_COLUMN(Int, IntamacyLevel);
  WUGUAN_COLUMN(Int, Sequence);
  WUGUAN_COLUMN(Int, DialogXiaKeID);  // The speaker.
  WUGUAN_COLUMN(StoredText, Dialog);
  WUGUAN_COLUMNS_END;
};

// The key is XiaKeID, not DialogXiaKeID, so one group can mix lines of several speakers.
class PropertyXiakeDialogManager : public GroupedTable<PropertyXiakeDialog, &PropertyXiakeDialog::XiaKeID> {
  WUGUAN_TABLE(PropertyXiakeDialogManager, PropertyXiakeDialog, "xiake_dialog");

  // Takes the ranger's id, not the ID of a line.
  RowList<PropertyXiakeDialog> GetXiakeType(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
