/*
 * Decide builds one battle, lets both teams' opening skills fire, fights a round for each of my
 * fighters and moves the result out as a report. A round runs in two passes: first every bout is
 * decided, with steals set aside, then the points and steals are applied in bout order. Between
 * the passes come the steals made at the round's start. Skills read the score through
 * GetReallyScore, which bridges the two passes.
 */
#include "combat/battle/TeamBattle.h"

#include <algorithm>

namespace wuguan {

int Round::BoutsWon(Side side) const {
  return static_cast<int>(std::ranges::count(Bouts, side, &Bout::Winner));
}

BattleReport TeamBattle::Decide(Fighters mine, Fighters rivals, const Handicap& handicap) {
  // skills_ holds a lambda bound to this object, so the battle has to stay where it is built; only
  // its parts are moved out at the end.
  TeamBattle battle(std::move(mine), std::move(rivals), handicap);
  std::vector<Round> rounds;
  if (!battle.teams_.Rivals.empty()) {
    for (const Side side : kSides)
      battle.skills_.TriggerTime(battle.teams_[side], nullptr, SkillMoment::BattleOpens);
    for (Fighter& disciple : battle.teams_.Mine) rounds.push_back(battle.FightRound(disciple));
  }
  return {std::move(battle.teams_), std::move(rounds), battle.score_};
}

TeamBattle::TeamBattle(Fighters mine, Fighters rivals, const Handicap& handicap)
    : teams_{std::move(mine), std::move(rivals)}, bonuses_(handicap.Bonuses), score_{handicap.StartScore, 0} {
  for (const Side side : kSides) {
    elements_[side] = ElementBonus::Of(teams_[side]);
    int place = 0;
    // Places count from 1, which IsLast relies on when it compares a place with the team's size.
    // Both fields must be set before any skill is tried.
    for (Fighter& fighter : teams_[side]) {
      fighter.Team = side;
      fighter.Place = ++place;
    }
  }
}

Round TeamBattle::FightRound(Fighter& disciple) {
  Round round;
  std::vector<Steals> deferred;
  skills_.TriggerTime(disciple, nullptr, SkillMoment::RoundStarts);
  for (Fighter& enemy : teams_.Rivals) {
    // Opponents get their RoundStarts skills only in the first round, each just before its first
    // bout; my fighters get theirs in their own round.
    if (disciple.Place == 1) skills_.TriggerTime(enemy, nullptr, SkillMoment::RoundStarts);
    round.Bouts.push_back(FightBout(disciple, enemy, deferred.emplace_back()));
  }
  skills_.TriggerTime(disciple, nullptr, SkillMoment::RoundSetUp);
  if (IsLast(disciple)) skills_.TriggerTime(teams_.Rivals, nullptr, SkillMoment::RoundSetUp);
  StealAtRoundStart(disciple, round);
  round.ScoreAtStart = score_;

  // The point goes in before the steals of the same bout. At 2:1, a bout won by me makes 3:1, and
  // a rival steal of 2 then makes it 1:3.
  for (std::size_t i = 0; i < round.Bouts.size(); ++i) {
    ++score_[round.Bouts[i].Winner()];
    SteelScore(deferred[i]);
    round.Bouts[i].ScoreAfter = score_;
  }
  // These bouts are now in score_, so keeping them here would count them twice in the next round.
  uncounted_ = {};
  return round;
}

Bout TeamBattle::FightBout(Fighter& disciple, Fighter& enemy, Steals& deferred) {
  const auto trigger = [&](SkillMoment moment) {
    skills_.TriggerTime(disciple, &enemy, moment);
    skills_.TriggerTime(enemy, &disciple, moment);
  };
  trigger(SkillMoment::BoutStarts);
  const BySide factors{elements_.Mine.Factor(disciple, enemy), elements_.Rivals.Factor(enemy, disciple)};
  Bout bout = Bout::Decide(disciple, enemy, factors, bonuses_);
  // Must come before the BoutDecided skills, so that a condition on the score sees this bout's
  // result.
  ++uncounted_[bout.Winner()];
  trigger(SkillMoment::BoutDecided);

  // What a fighter would steal after its own last bout is taken at the start of that round instead.
  if (!IsLast(enemy)) UseSteals(disciple, bout.Corners.Mine.Used, deferred);
  if (!IsLast(disciple)) UseSteals(enemy, bout.Corners.Rivals.Used, deferred);
  return bout;
}

void TeamBattle::StealAtRoundStart(Fighter& disciple, Round& round) {
  const auto stealNow = [&](Fighter& owner) {
    // Each owner's steals are settled before the next owner's turn, so a later thief finds the
    // score already changed.
    Steals steals;
    UseSteals(owner, round.Steals[owner.Team], steals);
    SteelScore(steals);
  };
  if (!IsLast(disciple)) return stealNow(disciple);

  skills_.TriggerTime(teams_.Mine, &teams_.Rivals.back(), SkillMoment::LastRound);
  stealNow(disciple);
  for (Fighter& enemy : teams_.Rivals) {
    if (enemy.Buffs.empty()) continue;
    if (IsLast(enemy)) skills_.TriggerTime(teams_.Rivals, nullptr, SkillMoment::LastRound);
    stealNow(enemy);
  }
}

// Spends one use of each stealing buff per call, so a buff with Times 2 steals in two calls. The
// score is not touched here; the caller decides when the steals count.
void TeamBattle::UseSteals(Fighter& owner, std::vector<PropertySkillType>& used, Steals& steals) {
  for (PropertySkillType& buff : owner.Buffs) {
    if (buff.Times < 1 || buff.Effect != SkillEffect::StealScore) continue;
    // Copied before the count drops, so the report shows the uses left before this one.
    used.push_back(buff);
    --buff.Times;
    steals.emplace_back(owner.Team, buff.Params);
  }
}

// A steal takes no more than the other side has, so no score falls below 0 and the sum stays the
// same. Order matters: at 0:1, with each side asking for 1, my steal first ends at 0:1, but the
// rivals' first takes nothing and ends at 1:0.
void TeamBattle::SteelScore(const Steals& steals) {
  for (const auto& [thief, wanted] : steals) {
    const int taken = std::min(wanted, score_[Other(thief)]);
    score_[Other(thief)] -= taken;
    score_[thief] += taken;
  }
}

// With 4:2 on the board and one undecided-to-the-board win of mine this gives 5:2. Steals still
// set aside for the second pass are not included.
BySide<int> TeamBattle::GetReallyScore() const {
  return {score_.Mine + uncounted_.Mine, score_.Rivals + uncounted_.Rivals};
}

}  // namespace wuguan
