#pragma once

#include <map>

#include "tables/GroupedTable.h"

namespace wuguan {

// The hall master's talents, which act on the whole team in battle.
class PropertyTalent : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, School);
  WUGUAN_COLUMN(Int, Level);       // Its tier in the tree of the school.
  WUGUAN_COLUMN(Int, TrigerTime);  // The moment of the battle at which it is tried.
  WUGUAN_COLUMN(Int, Triger);      // The condition, 101 to 111.
  WUGUAN_COLUMN(Int, TrigerParam);
  WUGUAN_COLUMN(Int, Effect);  // Also picks the shape and colour of its seal.
  WUGUAN_COLUMN(Int, EffectTarget);
  WUGUAN_COLUMN(Int, Turn);         // Uses of the buff it grants.
  WUGUAN_COLUMN(Int, LevelUpType);  // Its curve in PropertySkillTalentLevel.
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(Text, DescriptionShort);
  WUGUAN_COLUMNS_END;
};

class PropertyTalentManager : public GroupedTable<PropertyTalent, &PropertyTalent::School> {
  WUGUAN_TABLE(PropertyTalentManager, PropertyTalent, "talent");

  // The talents of the school with this stored id, by tier.
  std::map<int, RowList<PropertyTalent>> GetTalents(std::string_view type) const {
    std::map<int, RowList<Row>> tiers;
    for (const Row* talent : Group(type)) tiers[talent->GetLevel()].push_back(talent);
    return tiers;
  }
  // `time` different talents, or all of them when there are fewer.
  RowList<PropertyTalent> GetRandomTalents(int time) const { return RandomRows(time); }
};

}  // namespace wuguan
