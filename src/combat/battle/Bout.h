// One disciple against one opponent. Each of the three stats goes to the larger side, ties to the disciple,
// and two of them win the bout.
#pragma once

#include "combat/battle/Fighter.h"

namespace wuguan {

// A buff of the daily ladder on one stat of every disciple.
struct StatBonus {
  Stat Raised = kWai;
  int Percent = 0;
};

struct Bout {
  struct Corner {
    ByStat<float> Stats{};  // after everything that changes them
    ByStat<bool> Perfect{};
    float Factor = 1;                     // from the elements
    std::vector<PropertySkillType> Used;  // each with the uses that it had before this one
    bool operator==(const Corner&) const = default;
  };

  // Takes one use from each buff that acts on the numbers.
  static Bout Decide(Fighter& disciple, Fighter& enemy, BySide<float> factors,
                     const std::vector<StatBonus>& bonuses);

  Side WinnerOf(Stat stat) const;
  Side Winner() const;
  bool operator==(const Bout&) const = default;

  BySide<Corner> Corners;
  BySide<int> ScoreAfter;  // the team scores once the bout and its steals are counted
};

}  // namespace wuguan
