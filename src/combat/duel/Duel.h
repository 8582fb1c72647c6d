// Decides a duel of hall masters, in which each side's whole team is summed into one fighter. Both strike at
// once, round after round, until one is out of HP.
#pragma once

#include "combat/battle/Fighter.h"

namespace wuguan {

struct Duel {
  struct Blow {
    Stat With = kWai;
    bool Perfect = false;
    int Damage = 0;
  };
  struct Exchange {
    BySide<Blow> Blows;
    BySide<int> HP;  // after it
  };

  static Duel Decide(const BySide<Fighters>& teams);
  // The HP after both attacks. A side that would fall below 0 instead takes what HP it had from the other.
  static BySide<int> Trade(BySide<int> hp, BySide<int> attacks);

  bool Win() const { return Exchanges.back().HP.Mine > 0; }

  BySide<int> TotalHP;
  std::vector<Exchange> Exchanges;  // at least one
};

}  // namespace wuguan
