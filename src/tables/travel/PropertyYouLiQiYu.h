/*
 * Declares rows that tie an encounter's text to a region through WorldID and to its reward through
 * BonusGroup and BonusCount.
 */
#pragma once

#include "tables/Table.h"

namespace wuguan {

// The encounters of a travel.
class PropertyYouLiQiYu : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Int, WorldID);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyYouLiQiYuManager : public Table<PropertyYouLiQiYu> {
  WUGUAN_TABLE(PropertyYouLiQiYuManager, PropertyYouLiQiYu, "youli_qiyu");
};

}  // namespace wuguan
