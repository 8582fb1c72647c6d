#pragma once

#include "tables/Table.h"

namespace wuguan {

// The townspeople. No screen shows them.
class PropertyNPC : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Type);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyNPCManager : public Table<PropertyNPC> {
  WUGUAN_TABLE(PropertyNPCManager, PropertyNPC, "npc");
};

}  // namespace wuguan
