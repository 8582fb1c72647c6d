#pragma once

#include <optional>

#include "tables/Table.h"

namespace wuguan {

// The chests that daily points open, by ascending points.
class PropertyDailyTaskBox : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, JiFen);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMNS_END;
};

class PropertyDailyTaskBoxManager : public Table<PropertyDailyTaskBox> {
  WUGUAN_TABLE(PropertyDailyTaskBoxManager, PropertyDailyTaskBox, "daily_task_box");

  // The stored reward group of the chest that opens at exactly these points.
  std::optional<std::string> GetBonus(int jiFen) const {
    const Row* box = First([jiFen](const Row& row) { return row.GetJiFen() == jiFen; });
    return box ? std::optional(box->BonusGroup()) : std::nullopt;
  }
};

}  // namespace wuguan
