// The plot's opponents and the sparring ladder.

#include <algorithm>

#include "import/tables/rules/Rules.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/enemies/PropertyEnemy.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"
#include "tables/ladder/PropertyQiecuoBonus.h"
#include "tables/ladder/PropertyQiecuoBuff.h"
#include "tables/ladder/PropertyQiecuoLevel.h"
#include "tables/plot/PropertyDialogueCharacter.h"
#include "tables/skills/PropertySkill.h"
#include "tables/skills/PropertyWuXing.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

// The skill and talent columns are named in Of because an opponent may leave them empty. The rules
// below tie the levels to the skills and talents instead.
void Enemies(Checker& check) {
  const auto enemies = check.Of<PropertyEnemyManager>(
      {"Skill1", "Skill2", "Skill3", "SkillLevel1", "SkillLevel2", "SkillLevel3", "Talents", "TalentLevels"});
  const auto talents = check.Of<PropertyTalentManager>();
  const auto isLevel = [](int level) { return level >= 1 && level <= kTopLevel; };
  enemies.Positive({"Wai", "Nei", "Qing"});
  enemies.RefersTo({"WuXing"}, check.Of<PropertyWuXingManager>());
  enemies.RefersTo({"Career"}, check.Of<PropertyDiziCareerManager>());
  enemies.RefersTo({"WaiPinZhi", "NeiPinZhi", "QingPinZhi"}, check.Of<PropertyDiZiKongfuPinZhiManager>());
  enemies.RefersTo({"Skill1", "Skill2", "Skill3"}, check.Of<PropertySkillManager>());
  for (const auto& enemy : enemies) {
    // The fault is placed at SkillLevel1 whichever of the levels is out of range.
    enemies.Require(std::ranges::all_of(enemy.GetSkills().Levels, isLevel), enemy, "SkillLevel1",
                    "each skill needs a level from 1 to 5");
    // An opponent without talents passes: both lists have size 0, and all_of holds for an empty
    // list. Two talents with one level fail on the sizes.
    enemies.Require(enemy.Talents().size() == enemy.TalentLevels().size() &&
                        std::ranges::all_of(enemy.TalentLevels(), isLevel),
                    enemy, "TalentLevels", "each talent needs a level from 1 to 5");
    // One cell can list several talents, so each id is looked up on its own.
    for (const std::string& id : enemy.Talents()) {
      enemies.Require(talents->Find(id), enemy, "Talents", "names a talent that does not exist");
    }
  }
}

// The five member columns may be empty, so a rival can field fewer than five disciples. The
// character is always needed, as its number also picks the portrait.
void Rivals(Checker& check) {
  const ColumnNames members = {"DiZiID1", "DiZiID2", "DiZiID3", "DiZiID4", "DiZiID5"};
  const auto rivals = check.Of<PropertyWuGuanEnemyManager>(members);
  rivals.RefersTo(members, check.Of<PropertyEnemyManager>());
  rivals.RefersTo({"CharacterID"}, check.Of<PropertyDialogueCharacterManager>());
  check.RequireSprites(rivals, "CharacterID", "BS_");
}

void Ladder(Checker& check) {
  constexpr int kLevelsPerPage = 8;
  const auto rewards = check.Of<PropertyQiecuoBonusManager>();
  check.RequireRewards(rewards);
  // The chances are weighed within each BonusGroup, not over the whole table.
  rewards.Weighs("Percent", "BonusGroup");
  rewards.Covers("BonusGroup", PropertyQiecuoBonusManager::kFinalGroup,
                 PropertyQiecuoBonusManager::kFinalGroup);

  const auto levels = check.Of<PropertyQiecuoLevelManager>();
  levels.HasAtLeast(24);
  levels.IdsCountUp();
  // Together with the minimum this allows 24, 32 or 40 levels, but not 25, which leaves a
  // remainder of 1.
  levels.Require(levels->Count() % kLevelsPerPage == 0, "the levels must fill pages of eight");
  // The last argument names the column to match: a level points to a group of rewards, not to the
  // ID of a single row.
  levels.RefersTo({"BonusGroup"}, rewards, "BonusGroup");
  levels.Positive({"BonusCount"});
  for (const auto& level : levels) {
    // Checking the smallest factor covers them all, so the fault is placed at DiZiID1 whichever
    // factor is too low.
    levels.Require(std::ranges::min(level.AllPro()) > 0, level, "DiZiID1", "each factor must be above 0");
  }
}

// A buff is of one kind, and the column that is filled tells which. The four columns are therefore
// let off the check for empty cells, and the count below takes its place.
void LadderBuffs(Checker& check) {
  const ColumnNames kinds = {"WaiBai", "NeiBai", "QingBai", "Score"};
  const auto buffs = check.Of<PropertyQiecuoBuffManager>(kinds);
  buffs.HasAtLeast(2);
  buffs.Positive(kinds);
  // With both bounds at 1, a Score buff can have no other value.
  buffs.InRange({"Score"}, 1, 1);
  buffs.Weighs("Percent");
  for (const auto& buff : buffs) {
    // This looks at the text of the cell, so a written 0 counts as filled. A row with WaiBai and
    // Score gives 2 and fails, and so does a row with none, which gives 0.
    const auto isFilled = [&](std::string_view kind) { return !buff.Cell(buffs.NumberOf(kind)).empty(); };
    buffs.Require(std::ranges::count_if(kinds, isFilled) == 1, buff, "WaiBai",
                  "fill exactly one of WaiBai, NeiBai, QingBai and Score");
  }
}

}  // namespace

void CheckBattles(Checker& check) {
  Enemies(check);
  Rivals(check);
  Ladder(check);
  LadderBuffs(check);
}

}  // namespace wuguan
