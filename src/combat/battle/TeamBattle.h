// Decides a whole team battle at once. In round r my r-th disciple meets every opponent in turn; a bout is
// worth a point, and some skills steal points. A screen only plays the report back, so watching and skipping
// cannot differ.
#pragma once

#include "combat/battle/Bout.h"
#include "combat/battle/ElementBonus.h"
#include "combat/battle/SkillSystem.h"

namespace wuguan {

struct Round {
  int BoutsWon(Side side) const;
  bool operator==(const Round&) const = default;

  BySide<std::vector<PropertySkillType>> Steals;  // made before the first bout is counted
  BySide<int> ScoreAtStart;                       // with those steals
  std::vector<Bout> Bouts;
};

struct BattleReport {
  // A tie goes to me.
  bool Win() const { return Score.Mine >= Score.Rivals; }

  BySide<Fighters> Teams;
  std::vector<Round> Rounds;  // none when either team is empty
  BySide<int> Score;
};

// What the daily ladder's buffs give my side.
struct Handicap {
  int StartScore = 0;
  std::vector<StatBonus> Bonuses;
};

class TeamBattle {
 public:
  static BattleReport Decide(Fighters mine, Fighters rivals, const Handicap& handicap = {});

 private:
  // Each asks for that many points from the other side.
  using Steals = std::vector<std::pair<Side, int>>;

  TeamBattle(Fighters mine, Fighters rivals, const Handicap& handicap);

  Round FightRound(Fighter& disciple);
  Bout FightBout(Fighter& disciple, Fighter& enemy, Steals& deferred);
  void StealAtRoundStart(Fighter& disciple, Round& round);
  static void UseSteals(Fighter& owner, std::vector<PropertySkillType>& used, Steals& steals);
  void SteelScore(const Steals& steals);
  BySide<int> GetReallyScore() const;
  bool IsLast(const Fighter& fighter) const { return fighter.Place == std::ssize(teams_[fighter.Team]); }

  BySide<Fighters> teams_;
  BySide<ElementBonus> elements_;
  std::vector<StatBonus> bonuses_;
  BySide<int> score_;
  // A round's bouts are all decided before the first of them is counted.
  BySide<int> uncounted_;
  SkillSystem skills_{[this] { return GetReallyScore(); }};
};

}  // namespace wuguan
