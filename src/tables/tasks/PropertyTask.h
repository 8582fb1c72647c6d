#pragma once

#include "tables/Table.h"

namespace wuguan {

// The events that tasks count.
class PropertyTask : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Task);
  WUGUAN_COLUMN(Text, Unit);  // Follows the target count.
  WUGUAN_COLUMNS_END;
};

class PropertyTaskManager : public Table<PropertyTask> {
  WUGUAN_TABLE(PropertyTaskManager, PropertyTask, "task");
};

}  // namespace wuguan
