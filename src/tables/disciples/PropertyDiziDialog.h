#pragma once

#include "tables/Table.h"

namespace wuguan {

// Disciples' dialogue lines. Only a developer's log reads them.
class PropertyDiziDialog : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Step);
  WUGUAN_COLUMN(Text, Content);
  WUGUAN_COLUMN(Int, WaringID);
  WUGUAN_COLUMN(Int, NpcID);
  WUGUAN_COLUMNS_END;
};

class PropertyDiziDialogManager : public Table<PropertyDiziDialog> {
  WUGUAN_TABLE(PropertyDiziDialogManager, PropertyDiziDialog, "dizi_dialog");
};

}  // namespace wuguan
