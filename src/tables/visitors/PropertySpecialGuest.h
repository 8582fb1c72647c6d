#pragma once

#include "tables/Table.h"

namespace wuguan {

// The special guests, each of whom offers a small game.
class PropertySpecialGuest : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Name);
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(StoredText, Skill);
  WUGUAN_COLUMN(Int, GameType);   // Which of the six games.
  WUGUAN_COLUMN(Int, Percent);    // Weight in the arrival draw.
  WUGUAN_COLUMN(Int, Duaration);  // Seconds, spins or harms, by game.
  WUGUAN_COLUMN(Int, DailyLimit);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMNS_END;
};

class PropertySpecialGuestManager : public Table<PropertySpecialGuest> {
  WUGUAN_TABLE(PropertySpecialGuestManager, PropertySpecialGuest, "special_guest");

  using Table::GetPro;
  // The candidates at these row positions, in that order.
  Candidates<PropertySpecialGuest> GetPro(const std::vector<int>& nums) const {
    return Weighted(RowsAt(nums));
  }
};

}  // namespace wuguan
