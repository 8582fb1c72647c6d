/*
 * Plays small, predictable battles and reads the outcome from the report. The helpers build
 * fighters with three equal stats and skills that need no lucky roll, so a changed number points
 * to one skill. Decide takes my side first; its report holds a round for each of my fighters, with
 * a bout in it for each rival, and the running score. Conditions, element bonuses and fighters
 * made from records are also checked without a battle.
 */
#include "combat/battle/TeamBattle.h"

#include <gtest/gtest.h>

#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {
namespace {

using enum SkillEffect;
using enum SkillMoment;

// A percentage of 100 under Always leaves nothing to chance when the moment comes; callers vary
// only what they pass.
PropertySkillType Sure(SkillEffect effect, int params, SkillMoment moment = BoutStarts, int times = 1) {
  PropertySkillType skill;
  skill.Moment = moment;
  skill.Condition = SkillCondition::Always;
  skill.Effect = effect;
  skill.Percent = 100;
  skill.Params = params;
  skill.Times = times;
  return skill;
}

Fighter Even(int stat, std::vector<PropertySkillType> skills = {}, int element = 0) {
  Fighter fighter;
  fighter.Stats = {stat, stat, stat};
  fighter.Skills = std::move(skills);
  fighter.Element = element;
  return fighter;
}

class TeamBattleTest : public testing::Test {
  TestRun run_;
};

TEST_F(TeamBattleTest, EachEffectChangesTheNumbersFromItsOwnersSide) {
  struct Case {
    SkillEffect effect;
    ByStat<float> own, other;
  };
  // Stats run Wai, Nei, Qing. Half of 7 is 3.5: a raise gives 10.5 and a weakening 3.5, but a
  // drain moves only 3 whole points, leaving 10 and 4. Spreading empties Wai and adds 3 to each of
  // the other two.
  for (const Case& c : std::vector<Case>{{RaiseNei, {7, 10.5, 7}, {7, 7, 7}},
                                         {DrainQing, {7, 7, 10}, {7, 7, 4}},
                                         {SpreadWai, {0, 10, 10}, {7, 7, 7}},
                                         {WeakenWai, {7, 7, 7}, {3.5, 7, 7}}}) {
    const Fighter skilled = Even(7, {Sure(c.effect, 50)});
    const Bout mine = TeamBattle::Decide({skilled}, {Even(7)}).Rounds[0].Bouts[0];
    const Bout theirs = TeamBattle::Decide({Even(7)}, {skilled}).Rounds[0].Bouts[0];
    EXPECT_EQ(mine.Corners.Mine.Stats, c.own);
    EXPECT_EQ(mine.Corners.Rivals.Stats, c.other);
    EXPECT_EQ(theirs.Corners.Rivals.Stats, c.own);
    EXPECT_EQ(theirs.Corners.Mine.Stats, c.other);
  }
}

TEST_F(TeamBattleTest, LuckDecidesPerfectPlayAndLadderBuffsRaiseOnlyMySide) {
  Fighter lucky = Even(10);
  lucky.Luck = 200;
  lucky.PerfectPlay = 1;
  const Fighter charmed = Even(10, {Sure(RaiseLuck, 200), Sure(WeakenLuck, 200)});
  const BattleReport report = TeamBattle::Decide({charmed}, {lucky}, {2, {{kNei, 20}}});
  // Perfect play multiplies by 1.5 on top of the ladder's 20 percent, so Nei goes 10, 12, 18. The
  // rival's luck is weakened away, so its PerfectPlay of 1 has no effect.
  EXPECT_EQ(report.Rounds[0].Bouts[0].Corners.Mine.Stats, (ByStat<float>{15, 18, 15}));
  EXPECT_EQ(report.Rounds[0].Bouts[0].Corners.Rivals.Stats, (ByStat<float>{10, 10, 10}));
  // The handicap starts my side at 2, and the single bout adds 1.
  EXPECT_EQ(report.Score, (BySide{3, 0}));
}

TEST_F(TeamBattleTest, ConditionsAreToldFromTheOwnersSideAndSomeNeedAnOpponent) {
  using enum SkillCondition;
  Fighter owner = Even(5, {}, 1), opponent = Even(5, {}, 4);
  owner.Team = Side::Rivals;
  owner.Place = owner.Career = 2;
  opponent.Place = opponent.Career = 3;
  opponent.Stats[kQing] = 6;
  // The owner stands on the rivals' side, so its own score is the 2. Reading the pair from my side
  // would give 3 and fail the Score row.
  const SkillSystem skills([] { return BySide{3, 2}; });
  struct Case {
    SkillCondition condition;
    int meets;
    bool needsOpponent;
  };
  for (const Case& c : std::vector<Case>{{OwnPlace, 2, false},
                                         {OpponentPlace, 3, true},
                                         {OwnElement, 1, false},
                                         {OpponentElement, 4, true},
                                         {OwnFocus, 1, false},
                                         {OpponentFocus, 3, true},
                                         {Luck, 1, true},
                                         {Score, 2, false},
                                         {OwnCareer, 2, false},
                                         {OpponentCareer, 3, true}}) {
    const auto fires = [&](int param, const Fighter* against) {
      // A fresh copy for each call keeps a buff from an earlier call from passing as a new one.
      Fighter fighter = owner;
      fighter.Skills = {Sure(RaiseWai, 1)};
      fighter.Skills[0].Condition = c.condition;
      fighter.Skills[0].ConditionParam = param;
      skills.TriggerTime(fighter, against, BoutStarts);
      return !fighter.Buffs.empty();
    };
    SCOPED_TRACE(static_cast<int>(c.condition));
    for (int param = 1; param <= 5; ++param) EXPECT_EQ(fires(param, &opponent), param == c.meets);
    EXPECT_EQ(fires(c.meets, nullptr), !c.needsOpponent);
  }
}

TEST_F(TeamBattleTest, AnOpponentsBuffCarriesOverRoundsUntilItIsUsedUp) {
  const Fighter enemy = Even(9, {Sure(RaiseWai, 50, RoundStarts, 2), Sure(RaiseNei, 50, BattleOpens, 2)});
  const BattleReport report = TeamBattle::Decide(Fighters(4, Even(10)), {enemy});
  // Plain 9s lose to 10s, while a raise of half makes 13.5. By the second round one of the two
  // uses is left; once they are spent the enemy loses, which gives 2 to 2.
  EXPECT_EQ(report.Rounds[1].Bouts[0].Corners.Rivals.Used.at(0).Times, 1);
  EXPECT_EQ(report.Score, (BySide{2, 2}));
  // An even score counts as a win for my side.
  EXPECT_TRUE(report.Win());
}

TEST_F(TeamBattleTest, StealsTakeOnlyWhatTheOtherSideHasAtTheirMoment) {
  // After each bout but the last, and that one's steal at the start of the round, when there is nothing yet.
  const Round round =
      TeamBattle::Decide({Even(1, {Sure(StealScore, 5, BoutDecided)})}, Fighters(3, Even(9))).Rounds[0];
  EXPECT_EQ(round.Steals.Mine.size(), 1u);
  EXPECT_EQ(round.ScoreAtStart, (BySide{0, 0}));
  // The rival wins the bout for 0 to 1, and a steal of up to 5 finds only that 1 point, making 1
  // to 0. The second bout repeats this for 2 to 0, and the third ends at 2 to 1 because no steal
  // follows it.
  EXPECT_EQ(round.Bouts[0].ScoreAfter, (BySide{1, 0}));
  EXPECT_EQ(round.Bouts[2].ScoreAfter, (BySide{2, 1}));

  const Fighter thief = Even(1, {Sure(StealScore, 2, RoundSetUp)});
  const BattleReport report = TeamBattle::Decide(Fighters(3, Even(9)), {thief, Even(1)});
  EXPECT_EQ(report.Rounds[2].ScoreAtStart, (BySide{2, 2}));
  // Three fighters against two make six bouts, all won by 9s against 1s, so the rivals' 2 points
  // can only be stolen ones.
  EXPECT_EQ(report.Score, (BySide{4, 2}));
}

TEST_F(TeamBattleTest, ThreeOfAnElementLendEveryMemberTheirBonus) {
  const Fighter metal = Even(1, {}, 1), wood = Even(1, {}, 2), fire = Even(1, {}, 5);
  EXPECT_FALSE(ElementBonus::Of({metal, metal, wood, wood, fire}));
  const ElementBonus four = ElementBonus::Of({fire, metal, metal, metal, metal});
  // The fire member gains from the four metals although it is not one of them. A metal member
  // facing wood gets a further 1.1, and facing fire its factor is plain 1.
  EXPECT_FLOAT_EQ(four.Factor(fire, wood), 1.14f);
  EXPECT_FLOAT_EQ(four.Factor(metal, wood), 1.14f * 1.1f);
  EXPECT_FLOAT_EQ(four.Factor(metal, fire), 1);
}

TEST_F(TeamBattleTest, AnEmptyTeamOrAnUnknownTalentDoesNoHarm) {
  EXPECT_TRUE(TeamBattle::Decide({Even(1)}, {}).Win());
  EXPECT_TRUE(TeamBattle::Decide({}, {Even(1)}).Rounds.empty());
  PropertyEnemy row;
  row.SetTalents({Stored(9999)});
  row.SetTalentLevels({1});
  EXPECT_TRUE(Fighter(row).Skills.empty());
}

TEST_F(TeamBattleTest, TheTwoSidesTurnLuckIntoChanceByTheirOwnCurves) {
  DiscipleData disciple = SampleDisciple("a");
  disciple.Lucky = Stored(50);
  PropertyEnemy row;
  row.SetLucky(Stored(50));
  // A disciple's 50 gives 50 / (50 + 100), a third, while the same stored luck in an enemy row
  // gives 0.4.
  EXPECT_FLOAT_EQ(Fighter(disciple).PerfectPlay, 1.f / 3);
  EXPECT_FLOAT_EQ(Fighter(row).PerfectPlay, 0.4f);
  EXPECT_EQ(Fighter(disciple, {{Stored(1), 1}}).Skills.at(0).Condition, SkillCondition::Always);
}

}  // namespace
}  // namespace wuguan
