/*
 * Collects the name, the team and the right to skip fights of the player's hall from the save and
 * the systems that hold them.
 */
#include "combat/battle/MyHall.h"

#include "disciples/master/ZhangMenSystem.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/LiveRoster.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

std::string MyHall::Name() { return ZhangMenSystem().ShownWuGuanName(); }

Fighters MyHall::Team() {
  // Fetched once, before the loop, since each fighter is built with the same talents.
  const std::vector<Skill> talents = ZhangMenSystem().GetUsingTalentsNotNull();
  Fighters team;
  for (const std::string& id : SaveSystem().DiscipleGetEmbattle()) {
    // Skipped ids leave no gap, so a fighter's index in the team can be lower than its position in
    // the saved list.
    if (const DiscipleData* disciple = LiveRoster::FindDiscipleData(id))
      team.emplace_back(*disciple, talents);
  }
  return team;
}

bool MyHall::MaySkip() {
  const auto& levels = PropertyHonorLevelManager::Load();
  if (levels.GetHonorLevel(DataManager().GetReputation()).GetJumpBattle() == 1) return true;
  // The refusal shows its own tip, so a caller only has to stop.
  GameToolsSystem::Tip(ExcelTextType::LackReputationWithLevel, false,
                       MakeTextArguments(levels.GetJumpBattleLockLevel()));
  return false;
}

}  // namespace wuguan
