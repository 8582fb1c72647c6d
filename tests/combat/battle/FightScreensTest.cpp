// The fighting screens, played by touch.
#include <gtest/gtest.h>

#include "combat/battle/PKPanel.h"
#include "combat/battle/PKTeamPanel.h"
#include "combat/duel/ZhangMenBattleChoicePanel.h"
#include "combat/duel/ZhangMenBattlePanel.h"
#include "combat/formation/EmbattlePanel.h"
#include "combat/ladder/DailyChallengeBuffDetailPanel.h"
#include "combat/ladder/DailyChallengePanel.h"
#include "combat/ladder/DailyLadder.h"
#include "disciples/master/ZhangMenSystem.h"
#include "engine/system/Runtime.h"
#include "playtest/Script.h"
#include "support/Muster.h"
#include "support/ScreenSample.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"
#include "tables/ladder/PropertyQiecuoLevel.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {
namespace {

// These are hall levels, not counts of places; each is named after the places it gives a
// formation.
constexpr int kTwoPlaces = 4;  // and no skipping
constexpr int kThreePlaces = 6;
constexpr int kFivePlaces = 11;

// Raising the hall can bring up several unlock panels, one after another. Each is closed, with a
// short wait for the next to appear, because an open one would be in the way of the scripts. The
// elements set how many disciples there are, one for each entry.
void Prepare(Playtest& play, int hallLevel, const std::vector<int>& elements = {5, 5, 5, 1, 2, 4}) {
  RaiseHallTo(hallLevel);
  Muster(elements);
  play.Wait(0.1);
  while (play.Find("UnlockFunctionPanel")) {
    PanelDock::ClosePanel("UnlockFunctionPanel");
    play.Wait(0.1);
  }
}

// Takes a position in the table, not an ID, and the position must exist because the result is
// dereferenced.
const PropertyWuGuanEnemy& Hall(int position) { return *PropertyWuGuanEnemyManager::Load().At(position); }

class FightScreensTest : public testing::Test {
 protected:
  void SetUp() override { play.Enter(); }
  void Do(std::string_view script) { RunScript(play, script); }
  // The callback adds its letter to the results, so one string shows which outcomes were reported,
  // how often and in what order. It holds the fixture's address and must not be called after the
  // test ends.
  std::function<void()> Note(char result) {
    return [this, result] { results += result; };
  }

  Playtest play;
  std::string results;
};

// Taking one member out leaves the team short, so there is no start button until the place is
// filled. After giving up, the long wait would let a second report show. The retry uses the same
// data and reports its win only after the final panel has appeared, not along with it.
TEST_F(FightScreensTest, ATeamIsCompletedGivesUpOnceAndWinsTheRetry) {
  Prepare(play, kTwoPlaces);
  Formation::InUse().Remove(1);
  const PKTeamPanelData data{TeamOf(Hall(0)), Note('W'), Note('L'), &Hall(0)};
  PanelDock::OpenPanel<PKTeamPanel>(data);
  Do(R"(absent PKTeamPanel/Btn_Start
        tap PKTeamPanel/Btn_Embattle
        tap Ept_SinglePkPeople:2
        tap EmbattlePanel/Btn_Return
        tap PKTeamPanel/Btn_Start
        tap PKPanel/Btn_Skip
        absent Ept_PKSkipResult
        tap PKPanel/Btn_GiveUp
        wait 10)");
  EXPECT_EQ(results, "L");

  PanelDock::OpenPanel<PKTeamPanel>(data);
  Do("tap PKTeamPanel/Btn_Start\nuntil PKFinalInbetweeningPanel");
  EXPECT_EQ(results, "L");
  Do("wait 4\nabsent PKPanel\nabsent PKFinalInbetweeningPanel");
  EXPECT_EQ(results, "LW");
}

TEST(FightSeedTest, WatchingAndSkippingEndAlike) {
  // Packs both scores into one number to compare: 9 to 6 would be 906, and 906 / 100 + 906 % 100
  // gives the 15 points of a whole fight.
  const auto finalScore = [](const char* script) {
    Playtest play;
    play.Enter();
    Prepare(play, kThreePlaces);
    // Seeded after the preparation, so random numbers used up by that cannot shift the fight. Both
    // fights then start from the same point in the sequence.
    Runtime::Current().Chance() = Random(7);
    PanelDock::OpenPanel<PKPanel>({.EnemyTeam = GameQueries::CopyEnemies(1.f, true)});
    RunScript(play, script);
    play.Until("PKFinalInbetweeningPanel");
    return std::stoi(play.TextOf("Text_MyScore")) * 100 + std::stoi(play.TextOf("Text_EnemyScore"));
  };
  const int watched = finalScore("wait 1");
  EXPECT_EQ(watched / 100 + watched % 100, 15);
  EXPECT_EQ(finalScore("wait 3\ntap PKPanel/Btn_Skip\nexpect Ept_PKSkipResult:3"), watched);
}

TEST_F(FightScreensTest, ADuelReportsOnceHoweverItEnds) {
  Prepare(play, kThreePlaces);
  // Given up, skipped and watched to the end, in that order, which gives one letter for each duel:
  // L, W, W.
  for (const char* script : {"tap Btn_GiveUp", "tap Btn_Skip\ntap ZhangMenBattlePanel/Btn_Close", "wait 1"}) {
    PanelDock::OpenPanel<ZhangMenBattleChoicePanel>({Note('W'), Note('L'), &Hall(0)});
    Do("tap Btn_Battle");
    Do(script);
    Do("until PKFinalInbetweeningPanel\nwait 2\ntap PKFinalInbetweeningPanel/Btn_Close");
  }
  EXPECT_EQ(results, "LWW");
}

// The first drag swaps places 1 and 3. The second aims at a place that is still locked and changes
// nothing. Holding a place keeps its disciple, while a tap takes it out, which leaves 3, an empty
// place and 1. In the third formation only the fourth disciple, the one with element 1, passes the
// filter, and two taps enter it just once.
TEST_F(FightScreensTest, FormationsAreEditedByTapAndDragAndKept) {
  Prepare(play, kThreePlaces);
  const auto drag = [&](const char* from, const char* to) {
    play.Drag(*play.Reach(play.Require(from)), *play.Reach(play.Require(to)), 0.5);
  };
  PanelDock::OpenPanel<EmbattlePanel>();
  Do("expect Text_Effect 三火\nexpect Ept_Place4 8");
  drag("Ept_Place1", "Ept_Place3");
  drag("Ept_Place2", "Ept_Place4");
  Do(R"(hold Ept_Place2 0.5
        expect Text_Effect 三火
        tap Ept_Place2
        expect Text_NoEffect
        tap Btn_BattleArray3
        tap Btn_Jin
        tap Ept_SinglePkPeople
        tap Ept_SinglePkPeople
        away 60)");
  // Read from the save and not from the screen, to show that the edits were stored without a
  // confirming step.
  const DiscipleSave save = SaveSystem().LoadDisciple();
  EXPECT_EQ(save.Embattles1, (std::vector<std::string>{"3", "", "1", "", ""}));
  EXPECT_EQ(save.Embattles3, (std::vector<std::string>{"4", "", "", "", ""}));
  EXPECT_EQ(save.EmbattleIndex, 3);
}

TEST_F(FightScreensTest, AFormationScreenOpenedAgainSoonIsTheSameOneAndStillTakesDrags) {
  Prepare(play, kThreePlaces);
  const Node first = PanelDock::OpenPanel<EmbattlePanel>()->Self();
  Do("tap EmbattlePanel/Btn_Return\nwait 1");
  ASSERT_EQ(PanelDock::OpenPanel<EmbattlePanel>()->Self(), first);
  // The expected order comes from the save before the drag, so the test does not depend on how the
  // formation was filled.
  std::vector<std::string> swapped = SaveSystem().LoadDisciple().Embattles1;
  std::swap(swapped[0], swapped[2]);
  play.Drag(*play.Reach(play.Require("Ept_Place1")), *play.Reach(play.Require("Ept_Place3")), 0.5);
  EXPECT_EQ(SaveSystem().LoadDisciple().Embattles1, swapped);
}

TEST_F(FightScreensTest, TheLadderIsClimbedFromTheTownAndIsNewTheNextDay) {
  Prepare(play, kThreePlaces);
  DataManager().AddProperty(PropertyPropertyType::QieCuoLing, 2);
  // Counted after the gift, because the game may hand out tokens of its own.
  const int tokens = DailyLadder::Tokens();
  Do("tap Btn_InsideDoor\nwait 2\ntap Btn_DailyChallenge\ntap Btn_Challenge\ntap Btn_GiveUp");
  // Each win moves the ladder up one level, and the touch on an empty part of the screen puts the
  // reward away so that the next challenge can be tapped.
  for (int level = 1; level <= 3; ++level) {
    Do(R"(tap Btn_Challenge
          tap Btn_Skip
          until RewardDetailPanel
          wait 1
          touch 375 1300)");
  }
  // The fight given up and the three wins have used one token between them.
  play.Expect("Text_RemainedChallengeTime", std::to_string(tokens - 1));
  Do(R"(tap Btn_Challenge
        tap Btn_Choice
        tap Ept_DailyChallengeBuff2/Btn_Click
        tap Btn_Choice
        tap Btn_Buff
        expect DailyChallengeBuffDetailPanel/Text_Buff
        tap DailyChallengeBuffDetailPanel/Btn_Close
        tap Btn_Challenge
        expect PKPanel
        away 60)");
  // Leaving in the middle of the fourth fight neither wins nor loses the level. A day later the
  // climb starts again at 1 and the chosen buffs are gone.
  EXPECT_EQ(DailyLadder::Level(), 4);
  play.Away(kDay);
  EXPECT_EQ(DailyLadder::Level(), 1);
  EXPECT_TRUE(DailyLadder::HeldBuffs().empty());
}

// A button with nothing left to do rests, grey, and says why; it is neither red nor dotted.
TEST_F(FightScreensTest, TheLadderAndTheTotalTalentLevelRestTheirButtonsAtTheTop) {
  Prepare(play, kThreePlaces);
  DataManager().AddProperty(PropertyPropertyType::QieCuoLing, 2);
  FuBenSave ladder = SaveSystem().LoadFuBen();
  // The stored value is the level to fight next, so one past the count means that every level is
  // won: with 10 levels it would be 11.
  ladder.DailyChallengeLever = PropertyQiecuoLevelManager::Load().Count() + 1;
  SaveSystem().SaveFuBen(ladder);
  Do("tap Btn_InsideDoor\nwait 2\ntap Btn_DailyChallenge\nwait 0.1\nabsent Btn_Challenge/Img_RedPoint");
  EXPECT_FALSE(Button(play.Require("Btn_Challenge")).Interactable());
  EXPECT_NE(play.TextOf("Btn_Challenge"), play.TextOf("Btn_Buff"));
  Do("tap DailyChallengePanel/Btn_Close");

  DataManager().AddReputation(1000000);
  ZhangMenSystem master;
  // The start is read once, and each step raises the total by one until it reaches the last row of
  // the table.
  for (int level = master.TotalLevel(); level < PropertyTalentTotalLevelManager::Load().Count(); ++level)
    master.UpdateTalentLevel();
  play.Away(60);
  play.Enter();
  Do("tap UIMainPanel/Btn_ZhangMen\ntap Ept_ZhangMenTalent1");
  EXPECT_FALSE(Button(play.Require("ZhangMenTalentPanel/Btn_Update")).Interactable());
  play.Absent("Btn_Update/Img_RedPoint");
}

SCREEN_SAMPLE(PKPanel) {
  Prepare(play, kFivePlaces);
  PanelDock::OpenPanel<PKPanel>({.EnemyTeam = GameQueries::CopyEnemies(1.f, true)});
  play.Wait(2.3);
}

SCREEN_SAMPLE(PKTeamPanel) {
  // Four disciples for five places, so the sample also shows a team with a gap.
  Prepare(play, kFivePlaces, {1, 2, 3, 4});
  PanelDock::OpenPanel<PKTeamPanel>({.PropertyEnemies = TeamOf(Hall(12)), .WuGuanEnemy = &Hall(12)});
}

SCREEN_SAMPLE(ZhangMenBattleChoicePanel) {
  Prepare(play, kTwoPlaces);
  PanelDock::OpenPanel<ZhangMenBattleChoicePanel>({.WuGuanEnemy = &Hall(5)});
}

SCREEN_SAMPLE(ZhangMenBattlePanel) {
  Prepare(play, kTwoPlaces);
  PanelDock::OpenPanel<ZhangMenBattlePanel>({.WuGuanEnemy = &Hall(5)});
  play.Wait(1.7);
}

SCREEN_SAMPLE(EmbattlePanel) {
  Prepare(play, kThreePlaces);
  PanelDock::OpenPanel<EmbattlePanel>();
}

SCREEN_SAMPLE(DailyChallengePanel) {
  // Two wins put the screen at level 3.
  for (const int level : {1, 2}) DailyLadder::Win(level);
  PanelDock::OpenPanel<DailyChallengePanel>();
}

SCREEN_SAMPLE(DailyChallengeBuffDetailPanel) {
  // The offer is asked for again each time, since taking a buff can change what is on offer.
  for (int i = 0; i < 5; ++i) DailyLadder::TakeBuff(*DailyLadder::Offer().at(0));
  PanelDock::OpenPanel<DailyChallengeBuffDetailPanel>();
}

}  // namespace
}  // namespace wuguan
