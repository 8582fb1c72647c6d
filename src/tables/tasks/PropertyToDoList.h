#pragma once

#include "tables/Table.h"

namespace wuguan {

// The texts of the main screen's to-do list.
class PropertyToDoList : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMN(Code, JumpTo);
  WUGUAN_COLUMNS_END;
};

class PropertyToDoListManager : public Table<PropertyToDoList> {
  WUGUAN_TABLE(PropertyToDoListManager, PropertyToDoList, "to_do_list");
};

}  // namespace wuguan
