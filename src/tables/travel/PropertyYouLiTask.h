/*
 * Declares rows that pair a TaskID and its Target with a reward group, a count and a text; the
 * manager adds no lookup to Table's.
 */
#pragma once

#include "tables/Table.h"

namespace wuguan {

// The tasks that a traveller brings home.
class PropertyYouLiTask : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, TaskID);
  WUGUAN_COLUMN(Int, Target);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyYouLiTaskManager : public Table<PropertyYouLiTask> {
  WUGUAN_TABLE(PropertyYouLiTaskManager, PropertyYouLiTask, "youli_task");
};

}  // namespace wuguan
