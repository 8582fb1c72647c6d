#pragma once

#include "tables/Table.h"

namespace wuguan {

// The kinds of challenge that rivals bring to the hall.
class PropertyWuGuanEvent : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Percent);  // Weight in the arrival draw.
  WUGUAN_COLUMN(Int, DailyLimit);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Text, TeamName);
  WUGUAN_COLUMN(Text, BossName);
  WUGUAN_COLUMNS_END;
};

class PropertyWuGuanEventManager : public Table<PropertyWuGuanEvent> {
  WUGUAN_TABLE(PropertyWuGuanEventManager, PropertyWuGuanEvent, "wuguan_event");

  using Table::GetPro;
  // The candidates at these row positions, in that order.
  Candidates<PropertyWuGuanEvent> GetPro(const std::vector<int>& nums) const {
    return Weighted(RowsAt(nums));
  }
};

}  // namespace wuguan
