// Skills, talents and the level curves that they share.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "import/tables/rules/Rules.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertyJingJieSkill.h"
#include "tables/skills/PropertySkill.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"
#include "tables/talents/PropertyTalentSchool.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {
namespace {

// The skills must use each effect from 1 to this at least once, while the talents need only stay
// in the range. A new effect therefore needs a skill that has it.
constexpr int kEffects = 15;
constexpr int kConditions = 11;
// Talents number the same conditions from 101 to 111. Taking this off gives the 1 to 11 that the
// helpers below expect.
constexpr int kTalentConditionOffset = 100;
constexpr int kFirstTimeOfABout = 5;  // Only times 5 and 6 have an opponent to look at.
constexpr int kScoreEffect = 5;
constexpr int kLowerLuckEffect = 15;

// Of conditions 1 and 2 it is the even one that looks at the opponent, but in the later pairs the
// odd one, so a test for odd numbers would not do.
bool LooksAtOpponent(int condition) { return std::set{2, 3, 5, 7, 9}.contains(condition); }

// The highest parameter of a condition, counting from 1; 0 when it takes none.
int ParameterCount(int condition) {
  // Condition 11 takes no parameter. A number out of range gives 0 as well, so it is faulted by
  // the range check of "Triger" and not a second time for its parameter.
  switch (condition) {
    case 1:
    case 2:  // A place in the line-up.
    case 3:
    case 4: return 5;  // An element.
    case 5:
    case 6: return 3;  // A stat.
    case 7:
    case 8: return 2;  // Ahead or behind.
    case 9:
    case 10: return 4;  // A career.
    default: return 0;
  }
}

// Shared by skills and talents, whose rows must offer the same getters. `conditionOffset` is 0 for
// skills and kTalentConditionOffset for talents.
void RequireBattleColumns(Checker& check, const auto& table, int conditionOffset) {
  const auto curves = check.Of<PropertySkillTalentLevelManager>();
  table.InRange({"TrigerTime"}, 1, 6);
  table.InRange({"Triger"}, conditionOffset + 1, conditionOffset + kConditions);
  table.InRange({"Effect"}, 1, kEffects);
  table.Positive({"Turn"});
  table.RefersTo({"LevelUpType"}, curves, "LevelUpType");
  table.Unique("Name");
  check.RequireSprites(table, "Effect", "Skill_");
  for (const auto& row : table) {
    const int time = row.GetTrigerTime();
    const int condition = row.GetTriger() - conditionOffset;
    const int parameters = ParameterCount(condition);
    // A talent with "Triger" 103 has condition 3, which looks at the opponent, so time 4 is a
    // fault and time 5 is not.
    table.Require(!LooksAtOpponent(condition) || time >= kFirstTimeOfABout, row, "Triger",
                  "there is no opponent to look at before a bout");
    table.Require(parameters == 0 || (row.GetTrigerParam() >= 1 && row.GetTrigerParam() <= parameters), row,
                  "TrigerParam", fmt::format("must be from 1 to {} for this condition", parameters));
    table.Require((time != 2 && time != 4) || row.GetEffect() == kScoreEffect, row, "Effect",
                  "only effect 5 does anything once the bouts are set up");
    // What follows concerns effect 15 alone, so checks meant for all rows belong above this line.
    if (row.GetEffect() != kLowerLuckEffect) continue;
    for (const PropertySkillTalentLevel* level : curves->Group(row.LevelUpType())) {
      // The fault is placed in the table of curves, not at the skill or talent that makes the
      // limit apply. Other effects may use a curve with 200 or more.
      curves.Require(level->GetEffectParam() < 200, *level, "EffectParam",
                     "effect 15 must lower luck by less than 200");
    }
  }
}

void Curves(Checker& check) {
  const auto curves = check.Of<PropertySkillTalentLevelManager>();
  curves.InRange({"Percent"}, 0, 100);
  curves.NotNegative({"LevelUpCostTalent", "LevelUpCostSkill"});
  for (const std::string& key : curves->GroupKeys()) {
    const RowList<PropertySkillTalentLevel> levels = curves->Group(key);
    curves.Require(std::ssize(levels) == kTopLevel, *levels.front(), "LevelUpType",
                   "a curve has levels 1 to 5");
    for (int i = 0; i < std::ssize(levels); ++i) {
      // Rows must also stand in order: levels 1, 3, 2, 4, 5 give two faults. With the count above,
      // a curve has exactly the levels 1 to kTopLevel.
      curves.Require(levels[i]->GetLevel() == i + 1, *levels[i], "Level",
                     "the levels of a curve must count up from 1");
    }
  }
}

void Skills(Checker& check) {
  const auto skills = check.Of<PropertySkillManager>();
  skills.HasAtLeast(30);
  skills.Covers("Effect", 1, kEffects);
  RequireBattleColumns(check, skills, 0);

  const auto pools = check.Of<PropertyJingJieSkillManager>();
  const auto& realms = PropertyJingJieSkillManager::kSlotRealms;
  pools.RefersTo({"SkillID"}, skills);
  // Grouped by realm, so the rule about the first row holds for the first row of each realm, not
  // just of the table.
  pools.Weighs("Percent", "JingJie");
  // Weighs would let a later row have weight 0; this does not.
  pools.Positive({"Percent"});
  for (const int realm : realms) {
    pools.Require(pools.CountOf("JingJie", realm) >= 8,
                  fmt::format("the roulette of realm {} needs at least 8 rows", realm));
  }
  for (const auto& row : pools) {
    // The test follows kSlotRealms but the message spells the realms out, so the two must change
    // together.
    pools.Require(std::ranges::count(realms, row.GetJingJie()) > 0, row, "JingJie", "must be 1, 5 or 10");
  }
}

void Talents(Checker& check) {
  const auto schools = check.Of<PropertyTalentSchoolManager>();
  schools.HasAtLeast(3);
  schools.Covers("ID", 1, 1);
  check.RequireSprites(schools, "ID", "TalentType_");

  const auto talents = check.Of<PropertyTalentManager>();
  talents.HasForEach("School", schools, 10);
  RequireBattleColumns(check, talents, kTalentConditionOffset);
  for (const auto& school : schools) {
    int expected = 1;
    for (const auto& [tier, rows] : talents->GetTalents(school.ID())) {
      // Counts on after a gap: tiers 1, 2, 4, 5 are faulted at 4, where 3 was due, and again at 5.
      talents.Require(tier == expected++, *rows.front(), "Level",
                      "the tiers of a school must run from 1 without a gap");
    }
  }

  constexpr int kPointsPerReputationLevel = 20;
  const auto totals = check.Of<PropertyTalentTotalLevelManager>();
  totals.HasExactly(kTopLevel);
  totals.IdsCountUp();
  totals.Rises("Point");
  // Points are reckoned for each reputation level past the first: 11 levels allow at most 20 * 10
  // = 200. With a single level the limit is 0, and no "Point" can pass.
  totals.InRange({"Point"}, 1,
                 kPointsPerReputationLevel * (check.Of<PropertyHonorLevelManager>()->Count() - 1));
}

}  // namespace

void CheckSkills(Checker& check) {
  Curves(check);
  Skills(check);
  Talents(check);
}

}  // namespace wuguan
