#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The level curves that skills and talents share.
class PropertySkillTalentLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, LevelUpType);  // The curve.
  WUGUAN_COLUMN(Int, Level);
  WUGUAN_COLUMN(Int, Percent);  // Chance of firing.
  WUGUAN_COLUMN(Int, EffectParam);
  WUGUAN_COLUMN(Int, LevelUpCostTalent);  // Talent points to reach this level.
  WUGUAN_COLUMN(Int, LevelUpCostSkill);   // WuXueDian to reach this level.
  WUGUAN_COLUMNS_END;
};

class PropertySkillTalentLevelManager
    : public GroupedTable<PropertySkillTalentLevel, &PropertySkillTalentLevel::LevelUpType> {
  WUGUAN_TABLE(PropertySkillTalentLevelManager, PropertySkillTalentLevel, "skill_talent_level");

  RowList<PropertySkillTalentLevel> GetSkillTalentLevel(std::string_view id) const { return Group(id); }
  // Null for a level beyond the curve.
  const PropertySkillTalentLevel* GetSkillTalentLevel(std::string_view id, int level) const;
  // The talent points spent to reach `level`.
  int GetSingleTalentAllCost(std::string_view id, int level) const;
};

}  // namespace wuguan
