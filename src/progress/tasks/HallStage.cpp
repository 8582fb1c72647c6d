/*
 * Pays for hall tasks in two steps that both write to the save: Claim pays one task's reputation,
 * and Finish pays the whole stage once every task is in the Got state.
 */
#include "progress/tasks/HallStage.h"

#include <algorithm>

#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "progress/tasks/RewardCells.h"
#include "tables/tasks/PropertyGuideTask.h"
#include "tables/tasks/PropertyGuideTaskBonus.h"

namespace wuguan {

bool HallStage::Claim(const Task& task) {
  const auto* row = PropertyGuideTaskManager::Load().Find(task.Data.ExcelID);
  // Reputation is paid only after the save has accepted the claim, so a claim that it refuses pays
  // nothing.
  if (!row || !SaveSystem().SaveTaskWuGuanTaskReward(task.Data.TaskSearchID)) return false;
  DataManager().AddReputation(row->GetHonor());
  return true;
}

std::vector<PropertyType> HallStage::Reward(int stage) {
  return StacksOf(PropertyGuideTaskBonusManager::Load().GetPropertyGuideTaskBonus(stage));
}

std::optional<std::vector<PropertyType>> HallStage::Finish() {
  const TaskSave save = SaveSystem().LoadTask();
  const auto claimed = [](const Task& task) { return task.Data.TaskState == TaskState::Got; };
  // all_of is true of an empty list, so without the first test a hall with no tasks would be paid.
  if (save.WuGuanTask->empty() || !std::ranges::all_of(*save.WuGuanTask, claimed)) return std::nullopt;
  const std::vector<PropertyType> reward = Reward(save.WuGuanTaskStage);
  DataManager().AddProperty(reward);
  SaveSystem().SaveTaskWuGuanTaskStageAdd();
  return reward;
}

}  // namespace wuguan
