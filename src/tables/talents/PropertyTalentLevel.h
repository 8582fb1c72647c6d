#pragma once

#include "tables/Item.h"

namespace wuguan {

// The values of one level of a talent. It has no table: see PropertySkillTalentLevel.
class PropertyTalentLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, TalentID);
  WUGUAN_COLUMN(Int, Level);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMN(Int, EffectParam);
  WUGUAN_COLUMN(Int, Turn);
  WUGUAN_COLUMN(Int, LevelUpCost);
  WUGUAN_COLUMNS_END;
};

}  // namespace wuguan
