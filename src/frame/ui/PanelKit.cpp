/*
 * Supplies the two levels that the gate compares: the current one, from the reputation through the
 * honor table, and the one that a function needs, from the unlock table.
 */
#include "frame/ui/PanelKit.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/reputation/PropertyFunctionUnlock.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

int PanelKit::ReputationLevel() {
  return PropertyHonorLevelManager::Load().GetHonorLevel(DataManager().GetReputation()).GetID();
}

int PanelKit::LevelOf(GameFunction function) {
  const auto* row = PropertyFunctionUnlockManager::Load().Find(static_cast<int>(function));
  // A function without a row needs level 0.
  return row ? row->GetHonorLevel() : 0;
}

void PanelKit::Refuse(ExcelTextType message, const TextArguments& arguments) {
  GameToolsSystem::Tip(message, false, arguments);
}

}  // namespace wuguan
