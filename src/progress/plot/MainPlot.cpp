/*
 * Reads the main plot's position from the save and moves it forward. Succeed and MoveOn make the
 * same save call: a level with a fight makes it twice, after the win and after the closing talk,
 * and a level without one makes it once.
 */
#include "progress/plot/MainPlot.h"

#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/plot/PropertyZhuXianBonus.h"

namespace wuguan {

const PropertyMainPlot* MainPlot::CurrentLevel() {
  // The saved level counts from 1 and the rows from 0, so level 1 reads row 0.
  return PropertyMainPlotManager::Load().At(SaveSystem().LoadFuBen().WuGuanEnemyLever - 1);
}

bool MainPlot::Won() { return SaveSystem().LoadFuBen().WuGuanEnemyLeverAfter; }

std::vector<PropertyType> MainPlot::Reward(const PropertyMainPlot& level) {
  const auto* bonus = PropertyZhuXianBonusManager::Load().GetPropertyZhuXianBonus(level.BonusGroup());
  return bonus ? std::vector{bonus->Stack()} : std::vector<PropertyType>();
}

std::vector<PropertyType> MainPlot::Succeed(const PropertyMainPlot& level) {
  // Lose does the same, so a fight counts for the task whatever its outcome.
  if (level.Fight()) TaskCounter::Refresh(TaskType::XinShi);
  SaveSystem().SaveFuBenWuGuanEnemyLeverUpdate();
  const std::vector<PropertyType> reward = Reward(level);
  DataManager().AddProperty(reward);
  return reward;
}

void MainPlot::Lose() { TaskCounter::Refresh(TaskType::XinShi); }

void MainPlot::MoveOn() { SaveSystem().SaveFuBenWuGuanEnemyLeverUpdate(); }

}  // namespace wuguan
