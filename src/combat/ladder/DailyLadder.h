// The rules of the daily sparring ladder. It has no state: the save holds the day's progress.
#pragma once

#include <map>
#include <optional>

#include "combat/battle/FighterLook.h"
#include "combat/battle/TeamBattle.h"
#include "frame/kit/ExcelTextType.h"
#include "tables/core/PropertyType.h"
#include "tables/enemies/PropertyEnemy.h"
#include "tables/ladder/PropertyQiecuoBuff.h"
#include "tables/ladder/PropertyQiecuoLevel.h"

namespace wuguan {

class DailyLadder {
 public:
  static constexpr int kLevelsPerPage = 8;
  static constexpr int kLevelsPerBuff = 3;
  static constexpr int kScoreBuff = 3;  // the kind of buff that follows those of the three stats

  // The level to fight next, from 1; one past the last when all are cleared.
  static int Level();
  static bool Cleared();
  // The page of levels that holds that one.
  static RowList<PropertyQiecuoLevel> Page();
  // How a level's rival looks: as its name suggests, unless an earlier level of its page looks so already.
  static FighterLook LookOf(const PropertyQiecuoLevel& level);
  static int Tokens();

  static std::optional<ExcelTextType> ChallengeRefusal();
  static bool BuffDue();
  // Makes the rivals of the next level, and counts the challenge for the tasks.
  static std::vector<PropertyEnemy> Challenge();
  // Pays the rewards of the level, and returns them.
  static std::vector<PropertyType> Win(int level);
  // Only a loss costs a token.
  static void Lose();

  // The buffs on offer, which are drawn once and stay until one is taken.
  static RowList<PropertyQiecuoBuff> Offer();
  static void TakeBuff(const PropertyQiecuoBuff& buff);
  // How many of each buff are held, by id.
  static std::map<int, int> HeldBuffs();
  static Handicap GetHandicap();

  static std::vector<PropertyType> FinalReward();
  static bool FinalRewardClaimed();
  // Pays it, or says why not.
  static std::optional<ExcelTextType> ClaimFinalReward();
};

}  // namespace wuguan
