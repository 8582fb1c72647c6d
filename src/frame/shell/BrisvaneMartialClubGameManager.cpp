/*
 * Opens the main screen, gives the hall to the gesture system, and then passes each building in
 * use to BuildSystem. An id that has no row in the facility table is skipped without an error.
 */
#include "frame/shell/BrisvaneMartialClubGameManager.h"

#include "frame/data/DataManager.h"
#include "frame/shell/main/UIPanel.h"
#include "frame/ui/PanelDock.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/scene/GestureSystem.h"
#include "tables/ExcelSystem.h"

namespace wuguan {

void BrisvaneMartialClubGameManager::Init(const MainPanel& hall) {
  PanelDock::OpenPanel<BrisvaneMartialClub::UIPanel>();
  GestureSystem::Instance().Init(hall);
  for (const std::string& id : DataManager().GetUseBuildingStr()) {
    if (const PropertySheShi* row = ExcelSystem::GetSheShiInformation(id))
      BuildSystem::ChangeBuilding(*row, true);
  }
}

}  // namespace wuguan
