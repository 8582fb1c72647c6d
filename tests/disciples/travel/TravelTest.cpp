/*
 * Plays the travels of disciples through the game's own screens and checks the walkers, states,
 * task counts and rewards that follow. The fixture enters the game before a test's body runs, and
 * a test may leave and return again to let time pass while the game is closed. Helpers bring a
 * disciple home, open the outcome by touching the walker, and check that collecting it paid and
 * began a new travel. Disciples live in one shared system, so the order of adding, ending and
 * collecting decides which walker a script finds.
 */
#include <gmock/gmock.h>

#include "disciples/travel/TravelSystem.h"
#include "disciples/travel/YouLiDisciple.h"
#include "disciples/travel/YouLiPanel.h"
#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/ui/PanelDock.h"
#include "persistence/seams/TaskCounter.h"
#include "playtest/Script.h"
#include "progress/tasks/TaskSystem.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"
#include "tables/ExcelSystem.h"
#include "tables/travel/PropertyYouLiWorldRelation.h"

namespace wuguan {
namespace {

using State = Disciple::YouLiState;
using Travel = PropertyYouLiWorldRelation;

// Looks the first disciple up on every call instead of holding a reference, so that it can be used
// on both sides of a Return.
Disciple& Traveller() { return *DiscipleSystem::Instance().GetDisciples().at(0); }

// Takes on disciples until one draws a travel of that type, and calls that one home.
Disciple& BringHome(int type) {
  // Nothing bounds this loop: it ends only when a draw has the wanted type, so the type must be
  // one that a new disciple can draw.
  for (;;) {
    Disciple& disciple = AddTestDisciple();
    if (disciple.GetYouLiProperty()->GetType() == type) {
      disciple.YouLiFinalImmediately();
      return disciple;
    }
    // A disciple with another travel leaves the roster again, so that failed draws neither pile up
    // nor come home later as a second walker.
    DiscipleSystem::Instance().RemoveDisciple(disciple);
  }
}

SCREEN_SAMPLE(YouLiPanel) { PanelDock::OpenPanel<YouLiPanel>({.DiscipleID = BringHome(Travel::kTask).ID()}); }

struct Travels : testing::Test {
  Travels() {
    DataManager().AddReputation(1000000);
    Return(1);
  }

  // Closes the game for that many seconds and enters it again; whatever ended in the meantime is
  // settled by the time the script is through.
  void Return(double secondsAway) {
    play.Away(secondsAway);
    RunScript(play, "enter\ntap Btn_Right\nwait 1");
  }
  // The walker strolls, at times behind a button.
  void OpenOutcome() {
    // Looks up to sixty times, a second apart, and finds the button anew each time because the
    // walker moves.
    for (int tries = 0; tries < 60 && !play.Reach(play.Require("YouLiDisciple/Btn_Click")); ++tries)
      play.Wait(1);
    play.Tap("YouLiDisciple/Btn_Click");
  }
  // The rewards must be copied before the outcome is opened, since collecting sends the disciple
  // out again and their data then belong to the next travel.
  void ExpectPaidAndAway(const Disciple& disciple, const std::vector<PropertyType>& rewards) {
    play.Tap("RewardDetailPanel/Btn_Close");
    // The check for an empty list keeps a travel that drew nothing from passing as paid.
    EXPECT_TRUE(!rewards.empty() && DataManager().PropertyEnough(rewards));
    EXPECT_EQ(disciple.YLState(), State::YouLi);
    play.Absent("YouLiDisciple");
  }

  Playtest play;
};

TEST_F(Travels, ATravellerShowsOnTheMapUntilAnAdvertCallsThemHome) {
  // With nobody out, the map says why it is empty.
  RunScript(play,
            "tap Btn_StoriesAndThings\ntap Btn_World\nexpect WorldPanel/Ept_NoTraveller\ntap Btn_Close");
  AddTestDisciple();
  RunScript(play, "tap Btn_StoriesAndThings\ntap Btn_World\nexpect WorldPanel/Ept_TravelDisciple");
  play.Absent("WorldPanel/Ept_NoTraveller");
  // On the first look, as after a scroll across, a place's name is either whole in the window or out of it.
  for (const float across : {0.5f, 0.2f, 1.0f}) {
    const ScrollView row = ScrollView(play.Require("WorldPanel/Img_WorldMap")).Content();
    row.SetProgress(across);
    play.Wait(0.1);
    const Rect window = play.Require("WorldPanel/Img_WorldMap").WorldRect();
    for (int world = 1; world <= 7; ++world) {
      const Rect name = play.Require(fmt::format("WorldPanel/Text_Region:{}", world)).WorldRect();
      // Half a unit of overhang is forgiven as rounding. Against a window that ends at 600, a name
      // from 560 to 600.3 is in and one from 610 to 650 is out, but one from 590 to 620 is neither
      // and fails.
      const bool in = name.min.x >= window.min.x - 0.5f && name.max.x <= window.max.x + 0.5f;
      const bool out = name.max.x <= window.min.x || name.min.x >= window.max.x;
      EXPECT_TRUE(in || out) << "place " << world << " at " << across << " across";
    }
  }
  if (const char* folder = std::getenv("WUGUAN_SHOTS"))
    Stage::Current().SaveScreenshot(std::string(folder) + "/World.png");
  Button(play.Require("Ept_TravelDisciple/Button")).Click();
  RunScript(play,
            "tap Btn_CallBack\nuntil YouLiDisciple\nwait 1\nabsent Btn_CallBack\nabsent Ept_TravelDisciple");
  // Ending a travel that has already ended must change nothing: a second walker for the same
  // disciple would show up as YouLiDisciple:2.
  Traveller().YouLiFinalImmediately();
  play.Absent("YouLiDisciple:2");
  DiscipleSystem::Instance().Dismiss(Traveller());
  play.Absent("YouLiDisciple");
}

TEST_F(Travels, TheyEndWhileTheGameIsClosedAndBeginAgainAtMidnight) {
  AddTestDisciple();
  Return(4 * 3600);
  play.Expect("YouLiDisciple/Img_RedPoint");
  // Each collection may begin another travel, which is ended at once, until the state is no longer
  // Waiting and nothing is left to collect.
  while (Traveller().YLState() == State::Waiting) {
    TravelSystem::Collect(Traveller().ID(), false);
    Traveller().YouLiFinalImmediately();
  }
  play.Absent("YouLiDisciple/Img_RedPoint");
  play.Absent("YouLiDisciple:2");

  // A full day of 86400 seconds crosses midnight whatever the hour at which the test runs; the
  // wait then gives the running game over a minute to act on the new day.
  Runtime::Current().Clock().Advance(86400);
  play.Wait(61);
  EXPECT_EQ(Traveller().YLState(), State::YouLi);
}

TEST_F(Travels, NamesOfTravellersWhoStandTogetherStayApart) {
  for (int disciple = 0; disciple < 3; ++disciple) AddTestDisciple().YouLiFinalImmediately();
  play.Wait(1);
  std::vector<Node> walkers;
  for (int n = 1; n <= 3; ++n) walkers.push_back(play.Require(fmt::format("YouLiDisciple:{}", n)));
  // Puts all three on one spot, where their names would cover each other if nothing moved them
  // apart.
  for (const Node& walker : walkers) walker.SetPosition(walkers.front().Position());
  play.Wait(0.1);
  for (std::size_t a = 0; a < walkers.size(); ++a) {
    for (std::size_t b = a + 1; b < walkers.size(); ++b) {
      const auto first = Label(walkers[a].Find("Text_Name")).SeenInk();
      const auto second = Label(walkers[b].Find("Text_Name")).SeenInk();
      // This must stop the test, as the lines below dereference both results.
      ASSERT_TRUE(first && second);
      EXPECT_FALSE(Overlap(first->seen, second->seen));
    }
  }
}

TEST_F(Travels, TravellersHomeInTheLibraryStandApartAsTheyStroll) {
  // Room enough between two feet for a figure and its name; two may pass closer on the way.
  constexpr float kApart = 80;
  constexpr int kCount = 8;
  for (int disciple = 0; disciple < kCount; ++disciple) AddTestDisciple().YouLiFinalImmediately();
  for (int look = 0; look < 6; ++look) {
    // The looks fall about 1, 11, 21, 31, 41 and 51 seconds after the start, so the walkers have
    // time to choose new places in between.
    play.Wait(look == 0 ? 1 : 10);
    std::vector<Node> walkers;
    for (int n = 1; n <= kCount; ++n) walkers.push_back(play.Require(fmt::format("YouLiDisciple:{}", n)));
    const auto standing = [](const Node& walker) {
      return walker.Get<YouLiDisciple>()->PathAgent.Speed() == 0;
    };
    for (std::size_t a = 0; a < walkers.size(); ++a) {
      for (std::size_t b = a + 1; b < walkers.size(); ++b) {
        // A pair counts only when both stand still, because walkers on their way may pass closer
        // than kApart.
        if (!standing(walkers[a]) || !standing(walkers[b])) continue;
        EXPECT_GE(Distance(walkers[a].WorldPosition(), walkers[b].WorldPosition()), kApart)
            << "travellers " << a + 1 << " and " << b + 1 << " after " << look << " looks";
      }
    }
  }
}

// Stands in for the tasks of one run and counts the homecomings that it is told of.
struct Homecomings : ITaskCounter {
  Homecomings() {
    // Brings the task system into being first, so that its construction cannot come after the
    // connection made below.
    TaskSystem::Instance();
    Seam<ITaskCounter>::Connect(*this, scope.Life());
  }
  void Refresh(TaskType type, int value, int) override {
    // Adds the reported value and not one for each call, so two homecomings told in one call would
    // count as two.
    if (type == TaskType::DiscipleTravelFinal) count += value;
  }
  int count = 0;
  // Declared after count and therefore destroyed before it, so the connection's life ends while
  // the counter still exists.
  Scope scope;
};

TEST_F(Travels, AHomecomingIsCountedOnceHoweverOftenTheGameStarts) {
  const auto countStart = [this](double secondsAway) {
    play.Away(secondsAway);
    // Connected after the game is left and before it is entered, so it counts just what this start
    // reports.
    const Homecomings told;
    RunScript(play, "enter\ntap Btn_Right\nwait 1");
    return told.count;
  };
  AddTestDisciple();
  // A minute more than a travel takes, so it ends while the game is closed and the start reports
  // it once. The next start finds the same disciple still Waiting and must report nothing.
  EXPECT_EQ(countStart(ExcelSystem::GetConstFloat(ConstType::YouLiCostTime) + 60), 1);
  EXPECT_EQ(Traveller().YLState(), State::Waiting);
  EXPECT_EQ(countStart(60), 0);

  while (Traveller().YLState() == State::Waiting) {
    TravelSystem::Collect(Traveller().ID(), false);
    Traveller().YouLiFinalImmediately();
  }
  EXPECT_EQ(countStart(60), 0);
  EXPECT_EQ(Traveller().YLState(), State::WaitNoTime);
  play.Expect("YouLiDisciple");
}

TEST_F(Travels, AnEncounterAndATaskAreCollectedByTouch) {
  const Disciple& lucky = BringHome(Travel::kQiYu);
  std::vector<PropertyType> rewards = lucky.GetData().Rewards;
  OpenOutcome();
  play.Tap("Btn_QiYu");
  ExpectPaidAndAway(lucky, rewards);

  // The first disciple is away again by now, so the walker that OpenOutcome finds is this one.
  const Disciple& asked = BringHome(Travel::kTask);
  rewards = asked.GetData().Rewards;
  OpenOutcome();
  play.Tap("YouLiPanel/Btn_Close");
  const Task task = SaveSystem().LoadTask().Tasks.at(0);
  // Reports the whole target number at once, which completes the task in a single step; the second
  // visit to the panel can then collect it.
  TaskCounter::Refresh(task.Data.TaskType, task.Data.TargetNum, static_cast<int>(task.Data.TastDetailType));
  OpenOutcome();
  play.Tap("YouLiPanel/Btn_Task");
  ExpectPaidAndAway(asked, rewards);
  EXPECT_THAT(SaveSystem().LoadTask().Tasks, testing::IsEmpty());
  EXPECT_EQ(asked.GetData().YouLiTaskID, "");
}

TEST_F(Travels, ABattleThatIsWonPaysWhatWasDrawnAtTheStart) {
  const Disciple& challenged = BringHome(Travel::kBattle);
  const std::vector<PropertyType> rewards = challenged.GetData().Rewards;
  // The day's rivals mirror the roster as it is now, before the strong ones join.
  GameQueries::GetBestEnemies();
  while (!GameQueries::EmbattleFullDisciple()) AddTestDisciple({.level = 60, .embattled = true});
  OpenOutcome();
  RunScript(play, R"(
    tap Btn_Battle
    tap PKTeamPanel/Btn_Start
    until PKFinalInbetweeningPanel
    wait 4
  )");
  ExpectPaidAndAway(challenged, rewards);
}

}  // namespace
}  // namespace wuguan
