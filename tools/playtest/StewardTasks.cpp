/*
 * Collects the stage tasks' rewards and the pass's rewards, and answers a disciple's letter, by
 * tapping the buttons a player would. Each method reads the game's state first and returns before
 * its first tap if nothing is due. Lists count from 0 but numbered widgets from 1, hence the + 1
 * in button paths.
 */
#include "playtest/Steward.h"

#include "disciples/roster/Disciple.h"
#include "playtest/StewardKit.h"
#include "progress/pass/ZhanLing.h"

namespace wuguan {

using namespace steward;

void Steward::ClaimStageTasks() {
  const std::vector<Task> tasks = StageTasks();
  const auto due = [](const Task& task) { return task.Data.TaskState == TaskState::Fulfil; };
  // With no task due, the panel is still worth opening once none is open either, since the stage's
  // own reward may then be taken.
  if (tasks.empty() || (std::ranges::none_of(tasks, due) && std::ranges::any_of(tasks, IsOpen))) return;
  if (!hands_.Tap("Btn_WuGuanTask")) return;
  for (std::size_t row = 0; row < tasks.size(); ++row) {
    const std::string button = fmt::format("Ept_WuGuanTask:{}/Btn_Get", row + 1);
    if (due(tasks[row]) && hands_.ScrollTo(button)) hands_.Tap(button);
  }
  // Judged on the list read at the start, not on the state after the taps above.
  if (std::ranges::none_of(tasks, IsOpen)) hands_.Tap("Btn_TaskStageReward");
}

void Steward::ClaimPass() {
  using Period = ZhanLing::Period;
  // Looking at the front task is enough, as claimable ones are sorted first. A chest is due at
  // exactly its JiFen: one asking 40 opens at 40 points.
  const auto due = [](Period period) {
    const std::vector<Task> tasks = ZhanLing::Tasks(period);
    const std::vector<ZhanLing::Chest> chests = ZhanLing::Chests(period);
    return (!tasks.empty() && tasks.front().Data.TaskState == TaskState::Fulfil) ||
           std::ranges::any_of(chests, [period](const ZhanLing::Chest& chest) {
             return !chest.Opened && ZhanLing::Points(period) >= chest.JiFen;
           });
  };
  const TaskSave save = SaveSystem().LoadTask();
  const int reached = ZhanLing::Progress().Level;
  // The saved list may be shorter than the level reached, and a level past its end counts as
  // unclaimed. With 3 entries, all true, and level 5 reached, levels 3 and 4 are due.
  const auto levelDue = [&save](int level) {
    return level >= std::ssize(save.ZhanLingReward1) || !save.ZhanLingReward1[level];
  };
  std::vector<int> levels;
  for (int level = 0; level < reached; ++level) {
    if (levelDue(level)) levels.push_back(level);
  }
  if (!due(Period::Daily) && !due(Period::Weekly) && levels.empty()) return;
  if (!hands_.Tap("UIMainPanel/Btn_ZhanLing")) return;
  for (const auto& [tab, page, period] :
       {std::tuple("Btn_Daily", "ZhanLingDailyTaskPanel", Period::Daily),
        std::tuple("Btn_Weekly", "ZhanLingWeeklyTaskPanel", Period::Weekly)}) {
    if (!hands_.Tap(fmt::format("ZhanLingPanel/{}", tab))) continue;
    // The claimable tasks come first.
    for (int task = 0;
         task < kMostTaps && ZhanLing::Tasks(period).front().Data.TaskState == TaskState::Fulfil; ++task) {
      // The list is read afresh each round, so the loop ends when its front is no longer
      // claimable; kMostTaps bounds it if taps change nothing.
      if (!hands_.Tap(fmt::format("{}/Trans_List/Btn_Get", page))) break;
      hands_.Tap("RewardDetailPanel/Btn_Take");
    }
    // Read after the task claims, so that points gained from them count.
    const std::vector<ZhanLing::Chest> chests = ZhanLing::Chests(period);
    for (std::size_t chest = 0; chest < chests.size(); ++chest) {
      if (chests[chest].Opened || ZhanLing::Points(period) < chests[chest].JiFen) continue;
      hands_.TapInTurn(
          {fmt::format("{}/Btn_Treasure:{}", page, chest + 1), "ZhanLingRewardDetailPanel/Btn_Get"});
      hands_.Tap("RewardDetailPanel/Btn_Take");
    }
  }
  // The levels were gathered before any tap, so one gained by the claims above waits for the next
  // call.
  if (levels.empty() || !hands_.Tap("ZhanLingPanel/Btn_Levels")) return;
  for (const int level : levels) {
    // The levels reached come before the offer of the next.
    const std::string button = fmt::format("BuyZhanLingPanel/Btn_Get:{}", level + 1);
    if (hands_.ScrollTo(button)) hands_.Tap(button);
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
}

void Steward::AnswerLetter() {
  if (!StageAsks(TaskType::ReceiveDiscipleLetter)) return;
  if (!hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_Letter"})) return;
  if (play_.Find("Ept_LetterDisciple1/Ept_Empty")) {
    hands_.TapInTurn({"Btn_WhiteLetter", "LetterInbetweeningPanel/Btn_Close"});
  }
  if (!hands_.Tap("Ept_LetterDisciple1/Btn_Click")) return;
  // LetterShow is tapped only when the reply button can't be.
  for (int tap = 0; tap < kMostTaps && StageAsks(TaskType::ReceiveDiscipleLetter); ++tap) {
    if (!hands_.Tap("Btn_ReplyLetter") && !hands_.Tap("LetterShow")) break;
  }
}
}  // namespace wuguan
