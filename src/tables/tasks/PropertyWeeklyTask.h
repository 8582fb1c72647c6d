#pragma once

#include "tables/Table.h"

namespace wuguan {

// The weekly tasks, each done in several steps.
class PropertyWeeklyTask : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, TaskID);
  WUGUAN_COLUMN(Int, StepTarget);
  WUGUAN_COLUMN(Int, StepTotal);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMN(Text, Hint);  // what to do for it, in a few words
  WUGUAN_COLUMNS_END;
};

class PropertyWeeklyTaskManager : public Table<PropertyWeeklyTask> {
  WUGUAN_TABLE(PropertyWeeklyTaskManager, PropertyWeeklyTask, "weekly_task");
};

}  // namespace wuguan
