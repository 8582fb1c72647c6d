/*
 * Fills one row of the pass's task list from the daily or weekly table, depending on where the
 * task comes from. Claiming goes through ZhanLing::ClaimTask, and ZhanLingPanel shows the result
 * and redraws the page.
 */
#include "progress/pass/Ept_Task.h"

#include "frame/ui/PanelDock.h"
#include "progress/pass/ZhanLingPanel.h"
#include "progress/tasks/RewardCells.h"
#include "tables/tasks/PropertyDailyTask.h"
#include "tables/tasks/PropertyWeeklyTask.h"

namespace wuguan {

void Ept_Task::Init(const Task& task) {
  ShowTask(task);
  ShowRewardCells(Ept_Reward, ZhanLing::RewardOf(task));
  // Stands in when the task's row is not found; otherwise the row's hint replaces it.
  Text_Kind.SetText(KindText());
  const TaskData& data = task.Data;
  if (data.TaskFrom != TaskFrom::WeeklyTask) {
    const auto* row = PropertyDailyTaskManager::Load().Find(data.ExcelID);
    if (row) Text_Kind.SetText(row->Hint());
    return Text_Target.Format(row ? row->Description() : "", data.NowNum, Target());
  }
  if (const auto* row = PropertyWeeklyTaskManager::Load().Find(data.ExcelID)) {
    Text_Kind.SetText(row->Hint());
    const int steps = row->GetStepTotal();
    // Step counts down, the share shown counts up: of 3 steps, Step 3 gives 1, Step 1 gives 3, and
    // Step 0 would give 4 but is held at 3.
    const std::string step = FixedText("Common.Share", std::min(steps + 1 - data.Step, steps), steps);
    Text_Target.Text(MakeTextArguments(row->Description(), step, data.NowNum, Target()), 1);
  }
}

void Ept_Task::Claim() { ZhanLingPanel::ShowPayout(ZhanLing::ClaimTask(task_)); }

void Ept_Task::CloseScreen() const { PanelDock::ClosePanel("ZhanLingPanel"); }

}  // namespace wuguan
