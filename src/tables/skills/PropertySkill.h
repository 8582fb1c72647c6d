#pragma once

#include "tables/Table.h"

namespace wuguan {

// The disciples' passive skills.
class PropertySkill : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, TrigerTime);  // The moment of the battle at which it is tried.
  WUGUAN_COLUMN(Int, Triger);      // The condition, 1 to 11.
  WUGUAN_COLUMN(Int, TrigerParam);
  WUGUAN_COLUMN(Int, Effect);  // Also picks the shape and colour of its seal.
  WUGUAN_COLUMN(Int, EffectTarget);
  WUGUAN_COLUMN(Int, Turn);         // Uses of the buff it grants.
  WUGUAN_COLUMN(Int, LevelUpType);  // Its curve in PropertySkillTalentLevel.
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(Text, DescriptionShort);
  WUGUAN_COLUMNS_END;
};

class PropertySkillManager : public Table<PropertySkill> {
  WUGUAN_TABLE(PropertySkillManager, PropertySkill, "skill");

  // `time` different skills, or all of them when there are fewer.
  RowList<PropertySkill> GetRandomSkills(int time) const { return RandomRows(time); }
};

}  // namespace wuguan
