/*
 * Decide sums each team into one master, derives HP from the master's power and trades blows until
 * a side has no HP left. Every exchange is recorded with the HP after it, so a player of the duel
 * needs no further rolls.
 */
#include "combat/duel/Duel.h"

#include <algorithm>

#include "engine/system/Random.h"

namespace wuguan {
namespace {

constexpr int kHPPerPower = 5;
constexpr int kPerfectFactor = 2;
constexpr std::array kStatOfRoll = {kNei, kQing, kWai};

Fighter Sum(const Fighters& team) {
  Fighter sum;
  for (const Fighter& member : team) {
    for (const Stat stat : kStats) sum.Stats[stat] += member.Stats[stat];
    // The fraction is dropped per member, not from the total: two members with 10.6 add up to 20,
    // not 21.
    sum.Luck += static_cast<float>(static_cast<int>(member.Luck));
  }
  return sum;
}

Duel::Blow Strike(const Fighter& master) {
  const bool perfect = Random::Range(0.f, 1.f) <= Fighter::ChanceOfLuck(master.Luck);
  const Stat stat = kStatOfRoll[Random::Range(0, static_cast<int>(kStatOfRoll.size()))];
  return {stat, perfect, master.Stats[stat] * (perfect ? kPerfectFactor : 1)};
}

}  // namespace

Duel Duel::Decide(const BySide<Fighters>& teams) {
  const BySide masters{Sum(teams.Mine), Sum(teams.Rivals)};
  Duel duel;
  for (const Side side : kSides) duel.TotalHP[side] = kHPPerPower * masters[side].GetPower();

  BySide<int> hp = duel.TotalHP;
  // The body runs at least once, even for an empty team with 0 HP, because Win() reads the last
  // exchange.
  do {
    const BySide blows{Strike(masters.Mine), Strike(masters.Rivals)};
    hp = Trade(hp, {blows.Mine.Damage, blows.Rivals.Damage});
    duel.Exchanges.push_back({blows, hp});
  } while (hp.Mine > 0 && hp.Rivals > 0);
  return duel;
}

// From 30:20, attacks of 25 and 40 would leave -10:-5; my fall is tested first, and my lead of 10
// gives 10:0. Falling to exactly 0 is not a fall below it, so such HP is returned as it is.
BySide<int> Duel::Trade(BySide<int> hp, BySide<int> attacks) {
  const BySide after{hp.Mine - attacks.Rivals, hp.Rivals - attacks.Mine};
  const int lead = hp.Mine - hp.Rivals;
  if (after.Mine < 0) return {std::max(lead, 0), std::max(-lead, 0)};
  // Only the rival falls, so I am left standing even without a lead.
  if (after.Rivals < 0) return {std::max(lead, 1), 0};
  return after;
}

}  // namespace wuguan
