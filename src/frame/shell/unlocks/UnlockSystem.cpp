/*
 * Turns reputation levels into opened functions. The constructor replays levels 1 to the present
 * one with `init` set, and ReputationRaised later handles the levels just gained. Both go through
 * Refresh, which calls Unlock for each table row of the level; only a fresh gain also gets Welcome
 * and the announcement.
 */
#include "frame/shell/unlocks/UnlockSystem.h"

#include "engine/system/Seam.h"
#include "frame/shell/unlocks/UnlockFunctionPanel.h"
#include "frame/ui/MainScreen.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/scene/GestureSystem.h"
#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/PatriarchTemplePanel.h"
#include "hall/scene/cells/ScriptureLibraryPanel.h"
#include "hall/scene/cells/TigerHallPanel.h"
#include "hall/scene/cells/TownPanel.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/ForgeDisplay.h"
#include "progress/tasks/TaskSystem.h"
#include "tables/reputation/PropertyFunctionUnlock.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

// A stored start below this means that idle mining has never begun.
constexpr double kEarliestMiningStart = 10;

int LevelAt(int reputation) { return PropertyHonorLevelManager::Load().GetHonorLevel(reputation).GetID(); }

}  // namespace

UnlockSystem::UnlockSystem() {
  const int reached = PanelKit::ReputationLevel();
  for (int level = 1; level <= reached; ++level) Refresh(level, true);
  // Connected after the replay, so a rise in reputation cannot reach this object before the
  // earlier levels are open.
  Seam<IUnlocks>::Connect(*this, scope_.Life());
}

UnlockSystem& UnlockSystem::Instance() { return Runtime::State<UnlockSystem>(); }

void UnlockSystem::ReputationRaised(int oldReputation, int newReputation) {
  const int reached = LevelAt(newReputation);
  // Starts one above the old level, which is open already. Going from level 2 to 4 refreshes 3 and
  // 4; a change within one level refreshes nothing.
  for (int level = LevelAt(oldReputation) + 1; level <= reached; ++level) Refresh(level, false);
}

void UnlockSystem::Refresh(int level, bool init) {
  std::vector<int> ids;
  for (const auto* row : PropertyFunctionUnlockManager::Load().GetPropertyFunctionUnlocks(level)) {
    ids.push_back(row->GetID());
    // The table's ids double as GameFunction values, so the two must be numbered alike. An id
    // without a case in the switches opens nothing, yet its name is still announced.
    const auto function = static_cast<GameFunction>(row->GetID());
    Unlock(function);
    if (!init) Welcome(function);
  }
  // One panel for each level, so a jump over two levels that both open something asks for two.
  if (!init && !ids.empty()) PanelDock::OpenPanel<UnlockFunctionPanel>({{}, std::move(ids)});
}

// Runs again for every reached function whenever the system is made, so each case must bear
// repeating. The hall must exist first: its panel is dereferenced even for functions that touch
// only the main screen.
void UnlockSystem::Unlock(GameFunction function) {
  const MainPanel& hall = *MainPanel::Current();
  switch (function) {
    case GameFunction::Disciples: return MainScreen::Element("Btn_StoriesAndThings").SetActive(true);
    case GameFunction::ZhangMen:
      MainScreen::Element("Btn_ZhangMen").SetActive(true);
      return hall.ScriptureLibrary.ZhangMen.SetActive(true);
    case GameFunction::InsightShop: return hall.Town.Ept_RedPoint_MysteryMen.SetActive(true);
    case GameFunction::Letters: return hall.Town.Ept_RedPoint_Letter.SetActive(true);
    case GameFunction::Plot:
      hall.ScriptureLibrary.Btn_WuGuanEnemy.SetActive(true);
      return hall.ScriptureLibrary.Ept_Lock.SetActive(false);
    case GameFunction::Rangers: return hall.TigerHall.Ept_Lock.SetActive(false);
    case GameFunction::Prayer: return hall.PatriarchTemple.Ept_Lock.SetActive(false);
    case GameFunction::ForgeMountain:
      hall.Town.Ept_RedPoint_CastSwordMountain.SetActive(true);
      // The replay comes through here too, and mining under way must keep its start time. Only a
      // stored start below 10, such as 0, is reset.
      if (SaveSystem().LoadMine().HangUpStartTime < kEarliestMiningStart) SaveSystem().ResetHangUpMine();
      GestureSystem::Instance().CouldGoCast = true;
      return;
    case GameFunction::DailyChallenge: return hall.Town.Ept_RedPoint_DailyChallenge.SetActive(true);
    case GameFunction::ZhanLing:
      TaskSystem::Instance().OpenZhanLingTask = true;
      return MainScreen::Element("Btn_ZhanLing").SetActive(true);
    case GameFunction::HallEvents: return PeopleSystem::Instance().OpenWuGuanEvent();
    case GameFunction::SpecialGuests: return PeopleSystem::Instance().OpenSpecialGuest();
  }
}

// Follows Unlock for the same function. A fresh gain of HallEvents or SpecialGuests therefore
// calls its opener twice, first plainly and then with `atOnce`.
void UnlockSystem::Welcome(GameFunction function) {
  switch (function) {
    // Stays out of Unlock, or each replay would save it again.
    case GameFunction::Letters: return SaveSystem().SaveDiscipleAddLetter();
    case GameFunction::ForgeMountain: return ForgeDisplay::RefreshHangUpTime();
    case GameFunction::HallEvents: return PeopleSystem::Instance().OpenWuGuanEvent(/*atOnce=*/true);
    case GameFunction::SpecialGuests: return PeopleSystem::Instance().OpenSpecialGuest(/*atOnce=*/true);
    default: return;
  }
}

}  // namespace wuguan
