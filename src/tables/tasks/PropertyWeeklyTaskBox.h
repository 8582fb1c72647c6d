#pragma once

#include "tables/Table.h"

namespace wuguan {

// The chests that weekly points open, by ascending points.
class PropertyWeeklyTaskBox : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, JiFen);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMNS_END;
};

class PropertyWeeklyTaskBoxManager : public Table<PropertyWeeklyTaskBox> {
  WUGUAN_TABLE(PropertyWeeklyTaskBoxManager, PropertyWeeklyTaskBox, "weekly_task_box");
};

}  // namespace wuguan
