/*
 * Plays the hall's task stages, the season pass and the to-do list through taps and reads the
 * results from both screen and save. Where a test needs a special situation it edits a copy of
 * TaskSave, writes it back and mostly restarts, so that the screens are built from the changed
 * record. Finish brings tasks to their targets, and claiming is then done as the player would do
 * it.
 */
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "playtest/Script.h"
#include "progress/pass/ZhanLing.h"
#include "progress/tasks/HallStage.h"
#include "progress/tasks/TaskSystem.h"
#include "support/SavedGame.h"
#include "tables/shop/PropertyZhanLingLevel.h"
#include "tables/tasks/PropertyGuideTask.h"

namespace wuguan {
namespace {

// Reports each task's whole target at once to the counters, so completion goes through the
// counting code instead of being written into the save.
void Finish(const std::vector<Task>& tasks) {
  for (const Task& task : tasks)
    TaskCounter::Refresh(task.Data.TaskType, task.Data.TargetNum, task.Data.TastDetailType);
}

class ProgressScreensTest : public testing::Test {
 protected:
  // Reputation is added to a running hall, so the restart afterwards builds the screens anew with
  // it.
  void Start(int reputation = 0) {
    play.Enter();
    DataManager().AddReputation(reputation);
    Restart();
  }
  void Restart(double away = 1) {
    play.Away(away);
    play.Enter();
  }
  void Run(std::string_view script) { RunScript(play, script); }

  Playtest play;
};

TEST_F(ProgressScreensTest, AStageIsClaimedTaskByTaskAndBringsTheNext) {
  Start();
  play.Absent("Btn_WuGuanTask/Img_RedPoint");
  // Copied before any claim, so the number of taps below does not depend on how the saved list
  // changes.
  const std::vector<Task> tasks = *SaveSystem().LoadTask().WuGuanTask;
  Finish(tasks);
  // The stage reward is tapped while its tasks are still unclaimed, and must open nothing.
  Run("wait 0.1\nexpect Btn_WuGuanTask/Img_RedPoint\ntap Btn_WuGuanTask\ntap Btn_TaskStageReward\nabsent "
      "RewardDetailPanel");
  // The same path is tapped each time, because a claimed task no longer offers the first button
  // found.
  for (std::size_t i = 0; i < tasks.size(); ++i) play.Tap("Ept_WuGuanTask/Btn_Get");
  // The tasks bring 40, and the 70 shown after the stage reward means another 30 from the stage
  // itself.
  EXPECT_EQ(DataManager().GetReputation(), 40);
  Run("tap Btn_TaskStageReward\ntap Btn_Take\ntap Btn_ReputationDetail\nexpect "
      "ReputationDetailPanel/Text_Reputation 70/80");
  Restart();
  Run("absent Btn_WuGuanTask/Img_RedPoint\ntap Btn_WuGuanTask\nexpect Text_Stage 2");
}

TEST_F(ProgressScreensTest, TheLastStageSaysWhatGoesOnAndSoDoesTheHandbook) {
  Start(1000000);
  Run("tap Btn_ImageBook");
  const std::string before = play.TextOf("OverviewPanel");
  TaskSave save = SaveSystem().LoadTask();
  save.WuGuanTaskStage = PropertyGuideTaskManager::Load().MaxStage();
  // An empty list makes the next start fill in the tasks of the stage set above; the old stage's
  // tasks would otherwise remain.
  save.WuGuanTask.reset();
  SaveSystem().SaveTask(save);
  Restart();
  Finish(*SaveSystem().LoadTask().WuGuanTask);
  // Read again after Finish, since a copy taken earlier would still hold the unfinished counts.
  const std::vector<Task> done = *SaveSystem().LoadTask().WuGuanTask;
  for (const Task& task : done) EXPECT_TRUE(HallStage::Claim(task));
  Run("wait 0.1\ntap Btn_WuGuanTask\ntap Btn_TaskStageReward\nexpect RewardDetailPanel/Text_Why\ntap "
      "Btn_Take\nabsent Btn_WuGuanTask\ntap Btn_ImageBook");
  EXPECT_NE(play.TextOf("OverviewPanel"), before);
}

TEST_F(ProgressScreensTest, ThePassPaysOnBothTracksUntilTheSeasonEnds) {
  Start(1200);
  Finish(SaveSystem().LoadTask().DailyTasks);
  Finish(SaveSystem().LoadTask().WeeklyTasks);
  // Ept_ZhanLing/Btn_Get is tapped on both sides of Btn_Buy: the first level pays once on the free
  // track and again on the bought one.
  Run(R"(tap Btn_ZhanLing
    tap Ept_Task/Btn_Get
    tap Btn_Take
    tap Ept_Task/Btn_Get
    tap Btn_Take
    tap Btn_Treasure
    tap ZhanLingRewardDetailPanel/Btn_Get
    tap Btn_Take
    absent ZhanLingRewardDetailPanel
    tap Btn_Weekly
    tap Ept_Task/Btn_Get
    tap Btn_Take
    give ZhanLingJiFen 60
    give YuanBao 30
    tap Btn_Levels
    tap Ept_ZhanLing/Btn_Get
    tap Btn_Take
    tap Btn_Buy
    wait 0.1
    tap Ept_ZhanLing/Btn_Get
    expect RewardDetailPanel 30
    tap Btn_Take)");
  const int goal = ZhanLing::Progress().NextLevel->GetJiFen();
  // Buying a level lifts the points exactly to that level's goal, with nothing to spare.
  play.Tap("Btn_BuyLevel");
  EXPECT_EQ(ZhanLing::PassPoints(), goal);

  // The second level is reached and not claimed on either track: the season's end hands it over.
  const int experience = DataManager().GetPropertyNum(PropertyPropertyType::DiZiJingYan);
  Restart(TaskSave::kSeasonDays * kDay);
  EXPECT_EQ(ZhanLing::PassPoints(), 0);
  EXPECT_FALSE(SaveSystem().LoadTask().BuyZhanLing);
  Run("wait 1.5\nexpect RewardDetailPanel/Text_Why\ntap Btn_Take");
  const PropertyZhanLingLevel& second = *PropertyZhanLingLevelManager::Load().At(1);
  // Experience is paid by both tracks of the second level, so the base count and the first added
  // count are summed.
  EXPECT_EQ(DataManager().GetPropertyNum(PropertyPropertyType::DiZiJingYan),
            experience + second.GetBaseCount() + second.GetAddCount1());
  EXPECT_EQ(DataManager().GetPropertyNum(second.AddPropertyID2()), 1);
  // A further start must show no popup, or the same rewards would be handed over twice.
  Restart();
  Run("wait 1.5\nabsent RewardDetailPanel");
}

// Gives whole seconds as text, the form in which the save keeps times. A negative count yields a
// moment in the future, as after the clock was set back.
std::string DaysAgo(double days) {
  return std::to_string(static_cast<long long>(TimerSystem::GetTime() - days * kDay));
}

// The midnight reset ends the season while a screen is open: the popup waits until the hall shows again.
TEST_F(ProgressScreensTest, ASeasonThatEndsDuringPlayHandsOverOnceTheHallShows) {
  Start(1200);
  // Enough points for the first level, left unclaimed, so that the season's end has something to
  // hand over.
  DataManager().AddProperty(PropertyPropertyType::ZhanLingJiFen,
                            PropertyZhanLingLevelManager::Load().At(0)->GetJiFen());
  TaskSave save = SaveSystem().LoadTask();
  save.ZhanLingStartTime = DaysAgo(TaskSave::kSeasonDays);
  SaveSystem().SaveTask(save);
  Run("tap Btn_Setting");
  // Calls the reset directly while the settings are open, in place of waiting for midnight.
  SaveSystem().EveryDayRefresh();
  Run("wait 3\nabsent RewardDetailPanel\nexpect SettingPanel");
  Tools::CloseAllPanel();
  Run("wait 1.5\nexpect RewardDetailPanel/Text_Why\ntap Btn_Take\nwait 3\nabsent RewardDetailPanel");
}

// However the clock has moved, the days left lie between none and a season's length.
TEST_F(ProgressScreensTest, TheDaysLeftOfASeasonNeverExceedItsLength) {
  Start();
  const std::pair<double, int> cases[] = {{-TaskSave::kSeasonDays, TaskSave::kSeasonDays},
                                          {0, TaskSave::kSeasonDays},
                                          {5, TaskSave::kSeasonDays - 5},
                                          {TaskSave::kSeasonDays + 6, 0}};
  // For a season of 14 days the ages -14, 0, 5 and 20 must leave 14, 14, 9 and 0.
  for (const auto& [age, left] : cases) {
    TaskSave save = SaveSystem().LoadTask();
    save.ZhanLingStartTime = DaysAgo(age);
    SaveSystem().SaveTask(save);
    EXPECT_EQ(ZhanLing::DaysLeft(), left) << "a season begun " << age << " days ago";
  }
}

TEST_F(ProgressScreensTest, AToDoLineLeadsToItsMatterAndGoesWhenThatIsSettled) {
  Start(1200);
  TaskSave save = SaveSystem().LoadTask();
  // Hall tasks have a to-do line of their own; with none saved, the tap on Btn_Click meets the
  // line of the daily task.
  save.WuGuanTask->clear();
  SaveSystem().SaveTask(save);
  Restart();
  // One finished task is enough, and its single claim then has to remove the whole line.
  Finish({SaveSystem().LoadTask().DailyTasks.front()});
  Run("tap Btn_ToDoList\nwait 1\nexpect Ept_ToDoList 日常\ntap Ept_ToDoList/Btn_Click\ntap "
      "Ept_Task/Btn_Get\nwait 1");
  EXPECT_EQ(play.TextOf("ToDoList").find("日常"), std::string::npos);
}

}  // namespace
}  // namespace wuguan
