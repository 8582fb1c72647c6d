/*
 * Decides a bout by numbers alone. Decide turns each fighter's stats and luck into working
 * numbers, lets the buffs change them, adds the ladder's bonuses and then rolls for perfect plays;
 * WinnerOf and Winner only compare the stored results. The order matters, since each step works on
 * what the one before it left.
 */
#include "combat/battle/Bout.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Random.h"

namespace wuguan {
namespace {

constexpr float kPerfectFactor = 1.5f;
constexpr float kSpreadShare = 0.5f;
constexpr int kStatsToWin = 2;

// The numbers of one side that buffs act on.
struct Numbers {
  ByStat<float> stats{};
  float luck = 0;
  float perfectPlay = 0;
};

// Effects come in threes, one for each stat.
Stat StatOf(SkillEffect effect, SkillEffect first) {
  // The three effects of a group must be consecutive and in the order of Stat: WeakenQing must lie
  // 2 after WeakenWai to give kQing.
  return Stat(static_cast<int>(effect) - static_cast<int>(first));
}

// False for a buff that does not act on a bout's numbers.
bool Apply(const PropertySkillType& buff, Numbers& own, Numbers& other) {
  const auto points = static_cast<float>(buff.Params);
  switch (buff.Effect) {
    using enum SkillEffect;
    case RaiseWai:
    case RaiseNei:
    case RaiseQing: own.stats[StatOf(buff.Effect, RaiseWai)] *= 1 + points / 100; return true;
    case WeakenWai:
    case WeakenNei:
    case WeakenQing: other.stats[StatOf(buff.Effect, WeakenWai)] *= 1 - points / 100; return true;
    case DrainWai:
    case DrainNei:
    case DrainQing: {
      const Stat stat = StatOf(buff.Effect, DrainWai);
      // Only whole points move: 10 percent of 155 is taken as 15, which leaves 140 there and adds
      // 15 here.
      const float drained = std::trunc(other.stats[stat] * points / 100);
      other.stats[stat] -= drained;
      own.stats[stat] += drained;
      return true;
    }
    case SpreadWai:
    case SpreadNei:
    case SpreadQing: {
      const Stat spent = StatOf(buff.Effect, SpreadWai);
      // Half of the spent stat goes to each of the others: 101, 60 and 40 with the first one spent
      // become 0, 110 and 90.
      const float half = std::trunc(own.stats[spent] * kSpreadShare);
      for (const Stat stat : kStats) own.stats[stat] = stat == spent ? 0 : own.stats[stat] + half;
      return true;
    }
    // The luck itself keeps its starting value, so of several luck buffs the last one sets the
    // chance.
    case RaiseLuck: own.perfectPlay = Fighter::ChanceOfLuck(own.luck + points); return true;
    case WeakenLuck: other.perfectPlay = Fighter::ChanceOfLuck(other.luck - points); return true;
    // Leaves these numbers alone, so it ends in false and costs no use here.
    case StealScore: break;
  }
  return false;
}

Numbers StartingNumbers(const Fighter& fighter, float factor) {
  Numbers numbers{.luck = fighter.Luck, .perfectPlay = fighter.PerfectPlay};
  for (const Stat stat : kStats) numbers.stats[stat] = static_cast<float>(fighter.Stats[stat]) * factor;
  return numbers;
}

}  // namespace

Bout Bout::Decide(Fighter& disciple, Fighter& enemy, BySide<float> factors,
                  const std::vector<StatBonus>& bonuses) {
  Bout bout;
  BySide<Numbers> numbers{StartingNumbers(disciple, factors.Mine), StartingNumbers(enemy, factors.Rivals)};
  // The disciple's buffs act first, so the opponent's work on stats that are already changed.
  for (const Side side : kSides) {
    for (PropertySkillType& buff : (side == Side::Mine ? disciple : enemy).Buffs) {
      // The uses are tested first, because calling Apply already changes the numbers.
      if (buff.Times < 1 || !Apply(buff, numbers[side], numbers[Other(side)])) continue;
      bout.Corners[side].Used.push_back(buff);
      --buff.Times;
    }
  }
  for (const StatBonus& bonus : bonuses) {
    float& value = numbers.Mine.stats[bonus.Raised];
    // Bonuses on the same stat compound: two of 10 percent turn 100 into 121.
    value = value * static_cast<float>(bonus.Percent + 100) / 100;
  }
  for (const Side side : kSides) {
    Corner& corner = bout.Corners[side];
    corner.Factor = factors[side];
    for (const Stat stat : kStats) {
      corner.Perfect[stat] = Random::Range(0.f, 1.f) < numbers[side].perfectPlay;
      corner.Stats[stat] = numbers[side].stats[stat] * (corner.Perfect[stat] ? kPerfectFactor : 1);
    }
  }
  return bout;
}

Side Bout::WinnerOf(Stat stat) const {
  return Corners.Mine.Stats[stat] >= Corners.Rivals.Stats[stat] ? Side::Mine : Side::Rivals;
}

Side Bout::Winner() const {
  const auto mine = std::ranges::count(kStats, Side::Mine, [this](Stat stat) { return WinnerOf(stat); });
  return mine >= kStatsToWin ? Side::Mine : Side::Rivals;
}

}  // namespace wuguan
