// The main plot, played by touch from the library's challenge board.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/system/Seam.h"
#include "hall/scene/GestureSystem.h"
#include "persistence/seams/PlotReport.h"
#include "playtest/Script.h"
#include "progress/plot/DialogueMessengerPanel.h"
#include "progress/plot/MainPlot.h"
#include "progress/plot/TalkingPanel.h"
#include "support/Muster.h"
#include "support/ScreenSample.h"
#include "tables/plot/PropertyDialogue.h"

namespace wuguan {
namespace {

// This is the number handed to RaiseHallTo, not a count of places. StartAt then musters a team of
// three.
constexpr int kThreePlaces = 6;
// This level and the next one must match the plot table: their opening talks have to lead to a
// team battle and to a duel.
constexpr int kFirstTeamBattle = 2;
constexpr int kFirstDuel = 5;

SCREEN_SAMPLE(TalkingPanel) {
  PanelDock::OpenPanel<TalkingPanel>({MainPlot::CurrentLevel(), {}, true});
  play.Wait(2);
}

SCREEN_SAMPLE(DialogueMessengerPanel) {
  PanelDock::OpenPanel<DialogueMessengerPanel>({MainPlot::CurrentLevel()});
  play.Wait(1);
}

// The fixture is itself the receiver of plot reports, so a test can compare the levels reported
// with the level saved.
class PlotTest : public testing::Test, public IPlotReport {
 protected:
  // Writes the level straight into the save and then restarts, so that the game comes up at that
  // level without playing those before it.
  void StartAt(int level) {
    play.Enter();
    RaiseHallTo(kThreePlaces);
    Muster({5, 5, 5}, 40);
    FuBenSave save = SaveSystem().LoadFuBen();
    save.WuGuanEnemyLever = level;
    SaveSystem().SaveFuBen(save);
    Restart();
  }
  // The report is connected anew after each start, before a test opens a talk. What was reported
  // earlier stays in the list, so a level paid again after a restart would show up as a second
  // entry.
  void Restart() {
    play.Away(1);
    play.Enter();
    Seam<IPlotReport>::Connect(*this, scope.Life());
    GestureSystem::Instance().PanelMove(kAreaLibrary, 0);
    play.Wait(1);
  }
  void Do(std::string_view script) { RunScript(play, script); }
  void OpenTalk() { Do("tap Btn_WuGuanEnemy\ntap DialogueMessengerPanel/Btn_Open"); }
  // Lines are typed out bit by bit, so it waits before reading; sooner, the text could be cut
  // short.
  std::string WholeLine() {
    play.Wait(4);
    return play.TextOf("TalkingPanel/Text_Detail");
  }
  static int Level() { return SaveSystem().LoadFuBen().WuGuanEnemyLever; }
  static int Held(const PropertyType& stack) { return DataManager().GetPropertyNum(stack.PropertyID); }
  void SendMainLevel(int level) override { reported.push_back(level); }

  Playtest play;
  std::vector<int> reported;
  // Declared last and so destroyed first, while the list that the reports go into still exists.
  Scope scope;
};

TEST_F(PlotTest, ATalkResumesAtItsPageAfterLeavingOrARestartAndPaysAtItsEnd) {
  StartAt(1);
  const auto lines = TalkPage::LinesOf(
      PropertyDialogueManager::Load().GetDialogue(MainPlot::CurrentLevel()->DialogueNoFight()));
  OpenTalk();
  // The first tap only completes the line.
  Do("tap Btn_Next\nexpect Text_Detail " + lines[0].Words + "\ntap Btn_Next\ntap Btn_Leave");
  OpenTalk();
  EXPECT_EQ(WholeLine(), lines[1].Words);
  // WholeLine has let the line finish, so this single tap turns the page to lines[2].
  play.Tap("Image_FrameBg");
  Restart();
  OpenTalk();
  EXPECT_EQ(WholeLine(), lines[2].Words);
  // Leaving twice in the middle of the talk has not moved the level.
  EXPECT_EQ(Level(), 1);

  while (play.Find("TalkingPanel")) play.Tap("Btn_Next");
  play.Expect("RewardDetailPanel");
  EXPECT_EQ(Level(), 2);
  // The report names the level just finished, 1, while the save already stands at 2.
  EXPECT_EQ(reported, std::vector{1});
}

TEST_F(PlotTest, ATeamBattleIsRetriedAfterALossAndPaysOnce) {
  StartAt(kFirstTeamBattle);
  // Looked up before the fight, because CurrentLevel will mean the next level once this one is
  // done.
  const PropertyType reward = MainPlot::Reward(*MainPlot::CurrentLevel()).at(0);
  const int before = Held(reward);
  OpenTalk();
  Do("tap Btn_Skip\ntap PKTeamPanel/Btn_Start\ntap PKPanel/Btn_GiveUp\nwait 1\nabsent TalkingPanel");
  EXPECT_EQ(Held(reward), before);

  // Only the last line is said again.
  OpenTalk();
  // The first tap completes the line and the second leads on to the battle.
  Do(R"(tap Btn_Next
        tap Btn_Next
        tap PKTeamPanel/Btn_Start
        until RewardDetailPanel
        tap Btn_Take
        expect TalkingPanel)");
  // Stops the game between the reward and the end of the closing talk. Afterwards only that talk
  // may remain, with neither the battle nor the reward a second time.
  Restart();
  OpenTalk();
  Do("tap Btn_Skip\nabsent RewardDetailPanel\nabsent PKTeamPanel");
  EXPECT_EQ(Held(reward), before + reward.Num);
  EXPECT_EQ(Level(), kFirstTeamBattle + 1);
  EXPECT_EQ(reported, std::vector{kFirstTeamBattle});
}

TEST_F(PlotTest, ADuelLeadsToItsRewardAndClosingTalk) {
  StartAt(kFirstDuel);
  OpenTalk();
  Do(R"(tap Btn_Skip
        tap ZhangMenBattleChoicePanel/Btn_Battle
        until RewardDetailPanel
        tap PKFinalInbetweeningPanel/Btn_Close
        tap Btn_Take
        tap TalkingPanel/Btn_Skip)");
  // Read after the closing talk has been skipped too, as the level moves on only when that ends.
  EXPECT_EQ(Level(), kFirstDuel + 1);
}

TEST_F(PlotTest, TheLastTalkClosesTheStoryOverItsOwnPictureAndTheBoardAndHandbookTellOfTheEnd) {
  const int last = PropertyMainPlotManager::Load().Count();
  // Starts one level early to note what the handbook says before the story is over.
  StartAt(last - 1);
  Do("tap Btn_ImageBook\ntap Btn_Story");
  const std::string before = play.TextOf("StoryPanel");
  Do("tap BookPanel/Btn_Close");

  FuBenSave save = SaveSystem().LoadFuBen();
  save.WuGuanEnemyLever = last;
  SaveSystem().SaveFuBen(save);
  Restart();
  OpenTalk();
  Do("expect TalkingPanel/Img_Scene");
  // Without this variable no picture is taken and the checks stay the same.
  if (const char* folder = std::getenv("WUGUAN_SHOTS"))
    Do(fmt::format("wait 3\nshot {}/last-talk.png", folder));
  while (play.Find("TalkingPanel")) play.Tap("Btn_Next");
  // Levels count from 1, so one past the last stands for a finished story.
  EXPECT_EQ(Level(), last + 1);
  Do("tap Btn_Take\ntap Btn_WuGuanEnemy\nabsent DialogueMessengerPanel\ntap Btn_ImageBook\ntap Btn_Story");
  EXPECT_NE(play.TextOf("StoryPanel"), before);
}

TEST_F(PlotTest, NothingIsOfferedAfterTheLastLevel) {
  StartAt(PropertyMainPlotManager::Load().Count() + 1);
  Do("tap Btn_WuGuanEnemy\nabsent DialogueMessengerPanel");
}

}  // namespace
}  // namespace wuguan
