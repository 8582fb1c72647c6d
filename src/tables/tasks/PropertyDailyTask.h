#pragma once

#include "tables/Table.h"

namespace wuguan {

// The daily tasks: every row is handed out at each daily reset.
class PropertyDailyTask : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, TaskID);
  WUGUAN_COLUMN(Int, Target);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMN(Text, Hint);  // what to do for it, in a few words
  WUGUAN_COLUMNS_END;
};

class PropertyDailyTaskManager : public Table<PropertyDailyTask> {
  WUGUAN_TABLE(PropertyDailyTaskManager, PropertyDailyTask, "daily_task");
};

}  // namespace wuguan
