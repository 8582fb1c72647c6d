#pragma once

#include "tables/Table.h"

namespace wuguan {

class PropertySkill;
class PropertyTalent;

// An opponent: a row of the enemy table, or one made up during play. Made-up ones are saved under the names
// of these columns, in this order.
class PropertyEnemy : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Derived, PinZhi);  // The grade text, such as 双甲.
  WUGUAN_COLUMN(Int, WuXing);
  WUGUAN_COLUMN(Int, Career);
  WUGUAN_COLUMN(Int, Level);
  WUGUAN_COLUMN(Int, Skill1);
  WUGUAN_COLUMN(Int, Skill2);
  WUGUAN_COLUMN(Int, Skill3);
  WUGUAN_COLUMN(Int, SkillLevel1);
  WUGUAN_COLUMN(Int, SkillLevel2);
  WUGUAN_COLUMN(Int, SkillLevel3);
  WUGUAN_COLUMN(Int, WaiPinZhi);
  WUGUAN_COLUMN(Int, NeiPinZhi);
  WUGUAN_COLUMN(Int, QingPinZhi);
  WUGUAN_COLUMN(Derived, PinZhiInt);  // The best of the three aptitudes, in plain digits.
  WUGUAN_COLUMN(IdList, Talents);
  WUGUAN_COLUMN(IntList, TalentLevels);
  WUGUAN_COLUMNS_END;

  struct SkillSlots {
    std::vector<std::string> Ids;
    std::vector<int> Levels;
  };

  int GetPower() const;
  // 0 at no luck, 1 at a luck of 200, and never quite 2.
  float GetPerfectPlay(int luckyAddition = 0) const;
  // 0 when the record has no grade.
  int GetPinZhiInt() const;
  // "外", "内" or "轻" for the largest stat; a tie goes to the earlier.
  std::string GetMostPinZhi() const;
  // The filled slots, in slot order.
  SkillSlots GetSkills() const;

  // Fills up to three slots.
  void AddSkills(const RowList<PropertySkill>& skills, const std::vector<int>& levels);
  void AddTalents(const RowList<PropertyTalent>& talents, const std::vector<int>& levels);
};

class PropertyEnemyManager : public Table<PropertyEnemy> {
  WUGUAN_TABLE(PropertyEnemyManager, PropertyEnemy, "enemy");

  struct Grade {
    std::string Text;
    int MaxLevel = 0;
  };
  // How many of the three aptitudes are at the best level, and that level's name.
  static Grade GetPinZhi(const PropertyEnemy& row);

 private:
  void Derive() override;
};

}  // namespace wuguan
