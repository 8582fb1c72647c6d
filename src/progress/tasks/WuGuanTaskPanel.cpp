/*
 * Draws the hall's current stage from a freshly loaded save and pays its reward on request.
 * Refresh fills the screen, both on opening and after a stage reward. Paying is left to HallStage,
 * which returns nothing while a task is unclaimed, so the button's look is a hint and not the
 * guard.
 */
#include "progress/tasks/WuGuanTaskPanel.h"

#include <algorithm>

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/MainScreenStrips.h"
#include "persistence/seams/RedPoints.h"
#include "progress/tasks/Ept_ReputationFly.h"
#include "progress/tasks/Ept_WuGuanTask.h"
#include "progress/tasks/HallStage.h"
#include "progress/tasks/ReputationDetailPanel.h"
#include "progress/tasks/RewardCells.h"

namespace wuguan {

REGISTER_SCREEN(WuGuanTaskPanel);

void WuGuanTaskPanel::OnInit() { RecycleList = {Find("Trans_Tasks"), Trans_Fly}; }

void WuGuanTaskPanel::ButtonAddListener() {
  OnClick("Btn_ReputationDetail", [] { PanelDock::OpenPanel<ReputationDetailPanel>(); });
  OnClick("Btn_TaskStageReward", [this] { TakeStageReward(); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void WuGuanTaskPanel::OnClose() {
  RedPoints::Refresh(RedPointTreeType::WuGuanTask, RedPointTreeDetailType::WuGuanTask);
}

void WuGuanTaskPanel::Refresh(bool init) {
  MainScreenStrips::RefreshWuGuanTask();
  const TaskSave save = SaveSystem().LoadTask();
  const std::vector<Task>& tasks = *save.WuGuanTask;
  // An empty list means that no stage is left, so the screen closes before it asks for the reward
  // of one.
  if (tasks.empty()) return CloseSelf();

  reputation_.Show();
  MyText(Find("Text_Stage")).Format(save.WuGuanTaskStage);
  // The progress goes by Task::Final, while the button's look below asks for the Got state.
  MyText(Find("Text_StageProgress")).Format(std::ranges::count_if(tasks, &Task::Final), std::ssize(tasks));
  ShowRewardCells(Find("Ept_Reward"), HallStage::Reward(save.WuGuanTaskStage));
  const auto claimed = [](const Task& task) { return task.Data.TaskState == TaskState::Got; };
  Find("Btn_TaskStageReward").SetLook(std::ranges::all_of(tasks, claimed) ? "red" : "grey");
  init ? tasks_.Init<Ept_WuGuanTask>(tasks) : tasks_.RefreshData<Ept_WuGuanTask>(tasks);
}

void WuGuanTaskPanel::FlyReputation(Vec2 from) const {
  FactoryManager::GetTemplateScriptSync<Ept_ReputationFly>(Trans_Fly).Init(
      from, Find("ReputationBar/Img_Reputation").WorldPosition());
}

void WuGuanTaskPanel::TakeStageReward() {
  // Once this returns a reward the save has already moved on, so the load below sees the next
  // stage's tasks.
  const auto reward = HallStage::Finish();
  if (!reward) return GameToolsSystem::Tip(ExcelTextType::NeedTaskAllFinal);
  // After the last stage the strip makes way for the to-do list, and the reward says so.
  const bool last = SaveSystem().LoadTask().WuGuanTask->empty();
  RewardDetailPanel::Present(*reward, RewardDetailType::ClickToClose,
                             last ? FixedText("WuGuanTaskPanel.AllDone") : std::string());
  // Shows the new stage without sending the list back to its top, or closes the screen when none
  // is left.
  Refresh(false);
}

}  // namespace wuguan
