/*
 * Plays the main screen the way a player meets it, by tapping its buttons and reading its texts,
 * while the tests change the saved data behind it. Several checks advance time first, since
 * numbers count, lists slide and toasts appear over time. The later tests cover the conditions
 * that keep panels shut: a level for the forge and the pass, a full formation for the ladder.
 */
#include <gtest/gtest.h>

#include "combat/forge/CastPanel.h"
#include "combat/ladder/DailyChallengePanel.h"
#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/shell/unlocks/UnlockFunctionPanel.h"
#include "frame/ui/MainScreen.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/PanelKit.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/scene/GestureSystem.h"
#include "persistence/seams/MainScreenStrips.h"
#include "progress/pass/ZhanLingPanel.h"
#include "support/SavedGame.h"
#include "support/ScreenSample.h"
#include "support/TestDisciple.h"

namespace wuguan {
namespace {

// This panel is opened with arguments, so it brings its own sample for the test that goes through
// the screens.
SCREEN_SAMPLE(UnlockFunctionPanel) { PanelDock::OpenPanel<UnlockFunctionPanel>({{}, {6, 11}}); }

struct MainScreenTest : testing::Test {
  MainScreenTest() { play.Enter(); }

  // Saving comes first, because the refresh is what brings the stored list to the button.
  static void StoreStage(const std::vector<Task>& tasks) {
    SaveSystem().SaveTaskSaveWuGuanTask(tasks);
    MainScreenStrips::RefreshWuGuanTask();
  }

  Playtest play;
};

// A count lasts about a second, so half a second after gaining 1000 the bar shows about 500. The
// deduction leaves 100, and the new count starts from the 500 on show: halfway is 300. Starting
// from the true 1000 would give 550.
TEST_F(MainScreenTest, TheMoneyBarCountsFromWhatItShows) {
  DataManager().AddProperty(PropertyPropertyType::TongQian, 1000);
  play.Wait(0.5);
  EXPECT_NEAR(std::stoi(play.TextOf("Text_MoneyBar")), 500, 50);
  DataManager().DeductProperty(PropertyPropertyType::TongQian, 900);
  play.Wait(0.5);
  EXPECT_NEAR(std::stoi(play.TextOf("Text_MoneyBar")), 300, 50);
  play.Wait(0.6);
  EXPECT_EQ(play.TextOf("Text_MoneyBar"), "100");
}

// What flies to the money bar finds its coin by name, whatever came and went under that name.
TEST_F(MainScreenTest, AnElementAskedForByNameIsTheOneThatNowBearsIt) {
  const Node coin = MainScreen::Element("Image_Money");
  ASSERT_TRUE(coin);
  EXPECT_EQ(MainScreen::Element("Image_Money"), coin);
  const Node text = MainScreen::Element("Text_MoneyBar");
  coin.SetName("Image_Spent");
  text.SetName("Image_Money");
  // The name has moved from the coin to the text, so an answer remembered from the earlier lookups
  // would be the wrong node.
  EXPECT_EQ(MainScreen::Element("Image_Money"), text);
}

// A fulfilled task comes before an unfulfilled one, and that before one already got. NowNum is set
// to the task's index, so the number before the slash tells which task was chosen: in the first
// case index 2 is the fulfilled one, hence 2/.
TEST_F(MainScreenTest, TheStageButtonShowsTheMostUrgentTask) {
  using enum TaskState;
  const std::pair<std::array<TaskState, 3>, std::string> cases[] = {
      {{Got, NoFulfil, Fulfil}, "2/"}, {{Got, NoFulfil, NoFulfil}, "1/"}, {{Got, Got, Got}, "0/"}};
  // Copies of a real saved task, so the fields this test does not set hold usable values.
  std::vector<Task> tasks(3, SaveSystem().LoadTask().WuGuanTask->front());
  for (const auto& [states, shown] : cases) {
    for (int i = 0; i < 3; ++i) {
      tasks[i].Data.NowNum = i;
      tasks[i].Data.TaskState = states[i];
    }
    StoreStage(tasks);
    play.Expect("Text_WuGuanTaskPro", shown);
  }
}

TEST_F(MainScreenTest, TheToDoListSlidesInWhileSomethingWaits) {
  struct Source : IToDoSource {
    bool HasToDos() override { return waiting > 0; }
    void MakeToDoEntries(const Node& list, int most) override {
      for (int i = 0; i < std::min(waiting, most); ++i) FactoryManager::GetTemplateSync("Card", {}, list);
    }
    int waiting = 0;
    Scope scope;
  } source;
  // The connection uses the source's own scope, so it does not outlast this local object.
  Seam<IToDoSource>::Connect(source, source.scope.Life());
  StoreStage({});
  play.Absent("Btn_WuGuanTask");
  const Node list = play.Require("ToDoList");
  const Node entries = list.Find("Trans_ToDoList");
  // Taken before the list first moves, to compare with the place it returns to at the end.
  const float hiddenX = list.Position().x;

  play.Tap("Btn_ToDoList");
  play.Wait(0.6);
  play.Expect("TipPanel", "眼下無事");
  source.waiting = 5;
  MainScreenStrips::RefreshToDoList();
  // Five things wait, but the list is still hidden, so no entries are made yet.
  EXPECT_EQ(entries.ChildCount(), 0);

  play.Tap("Btn_ToDoList");
  play.Wait(0.6);
  EXPECT_EQ(list.Position().x, -375);
  // The list asks for at most three entries: min(5, 3) = 3.
  EXPECT_EQ(entries.ChildCount(), 3);

  // With nothing left waiting, the refresh alone sends the list back, without a tap.
  source.waiting = 0;
  MainScreenStrips::RefreshToDoList();
  play.Wait(0.6);
  EXPECT_EQ(list.Position().x, hiddenX);
}

TEST_F(MainScreenTest, AttractingHurriesGuestsUntilTheRestWhichEndsDuringPlay) {
  PeopleSystem& people = PeopleSystem::Instance();
  // 120 - 15.5 leaves 104.5 seconds. The tap takes off about 30 and the wait a tenth more, so 74
  // is shown and the slider stands at 74 / 120.
  people.NormalTimer = 120;
  people.NormalTime = 15.5f;
  play.Tap("Btn_AttractGuest");
  play.Wait(0.1);
  // Seconds left until the next guest, not a count of progress.
  play.Expect("Text_AttractGuest", " 74秒");
  EXPECT_NEAR(Slider(play.Require("Sld_AttractGuest")).Value(), 74.0 / 120, 0.01);

  // Reaching the guest limit starts the rest: the timer goes to its longest interval, and a tap
  // opens a panel instead of hurrying anyone.
  for (int guest = 0; guest < OthersSave::kNormalGuestLimit; ++guest) SaveSystem().SaveOtherNormalGuestAdd();
  people.RefreshNormalGuestTimer();
  play.Tap("Btn_AttractGuest");
  play.Wait(2);
  play.Expect("AttractGuestPanel");
  EXPECT_EQ(people.NormalTimer, PeopleSystem::kLongestInterval);

  // The clock jumps three hours while the game stays open, so the rest has to end without a
  // restart.
  Runtime::Current().Clock().Advance(3 * 60 * 60);
  play.Wait(1.2);
  EXPECT_LT(people.NormalTimer, PeopleSystem::kLongestInterval);
}

// A newcomer's words lie over the bottom of the screen, where other places have signs and popups their dimmed
// backdrop, so they are said only in the open main hall.
TEST_F(MainScreenTest, ANewcomerSpeaksOnlyInTheOpenMainHall) {
  GestureSystem& camera = GestureSystem::Instance();
  // A failed ASSERT inside a lambda leaves only the lambda; the test itself goes on.
  const auto arrives = [&] {
    ASSERT_TRUE(PeopleSystem::Instance().MakePeople(PeopleType::NormalGuest));
    play.Wait(0.4);
  };
  camera.CouldGoCast = true;
  camera.PanelMove(kAreaForge, 0);
  arrives();
  play.Absent("Ept_GuestTalk");

  camera.PanelMove(kAreaMainHall, 0);
  PanelDock::OpenPanel<MenuPanel>();
  play.Wait(0.5);
  arrives();
  play.Absent("Ept_GuestTalk");
  PanelDock::ClosePanel("MenuPanel");
  play.Wait(0.5);

  arrives();
  play.Expect("Ept_GuestTalk");
  // Words already on show must also go when the player leaves the hall, and below when a panel
  // opens over it.
  camera.PanelMove(kAreaForge, 0);
  play.Absent("Ept_GuestTalk");

  camera.PanelMove(kAreaMainHall, 0);
  arrives();
  PanelDock::OpenPanel<MenuPanel>();
  play.Wait(0.1);
  play.Absent("Ept_GuestTalk");
}

TEST_F(MainScreenTest, InTownTheBuildButtonLeadsHome) {
  GestureSystem::Instance().PanelMove(kAreaTown, 0);
  play.Absent("UIMainPanel/SpecialGuest");
  play.Expect("Btn_BuildingMenu", "回館");
  play.Tap("Btn_BuildingMenu");
  EXPECT_EQ(GestureSystem::Instance().CurrentPanel(), kAreaMainHall);
  play.Expect("Btn_BuildingMenu", "建造");
}

TEST_F(MainScreenTest, TheForgeNamesItsLevelAndItsUnlockStartsMiningOnceOnly) {
  EXPECT_FALSE(PanelKit::OpenPanel<CastPanel>());
  play.Wait(0.2);
  play.Expect("TipPanel", "7級");
  // 1790 reputation is enough for level 7, which the toast asked for.
  DataManager().AddReputation(1790);
  EXPECT_TRUE(PanelKit::OpenPanel<CastPanel>());
  const double start = SaveSystem().LoadMine().HangUpStartTime;
  EXPECT_GE(start, Playtest::Setup().now);
  play.Away(5);
  play.Enter();
  // Entering again must not repeat the unlock, which would move the start of mining to the later
  // time.
  EXPECT_EQ(SaveSystem().LoadMine().HangUpStartTime, start);
  EXPECT_TRUE(GestureSystem::Instance().CouldGoCast);
}

TEST_F(MainScreenTest, ThePassWaitsForItsLevelAndTheLadderForAFullFormation) {
  EXPECT_FALSE(PanelKit::OpenPanel<ZhanLingPanel>());
  play.Wait(0.2);
  play.Expect("TipPanel", "6級");
  DataManager().AddReputation(1160);
  EXPECT_TRUE(PanelKit::OpenPanel<ZhanLingPanel>());
  PanelDock::ClosePanel("ZhanLingPanel");

  // The formation has empty places here, so the ladder refuses. The loop below adds fielded
  // disciples until the check finds it full.
  EXPECT_FALSE(PanelKit::OpenPanel<DailyChallengePanel>());
  play.Wait(0.6);
  play.Expect("TipPanel", "陣容還有空位");
  play.Absent("DailyChallengePanel");
  while (!GameQueries::EmbattleFullDisciple()) AddTestDisciple({.level = 20, .embattled = true});
  EXPECT_TRUE(PanelKit::OpenPanel<DailyChallengePanel>());
}

}  // namespace
}  // namespace wuguan
