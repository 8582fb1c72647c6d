#include "hall/facilities/BuildingPanel.h"

#include "hall/facilities/BareAreaPages.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/scene/GestureSystem.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"

namespace wuguan {

template <class Table>
IBuildingPanel* BuildingPanel::BindPage(std::string_view page, std::string_view tab) {
  return &Find(page).Bind<IBuildingPanel>(&areas_, Find(tab), Table::Load().GetAllType());
}

BuildingPanel::BuildingPanel(Node node, IPanelBuildingsMark* menu, Node tab)
    : IPanelMenus(std::move(node), menu, std::move(tab)),
      pages_{
          BindPage<PropertySheShiWuGuanManager>("MartialClubPanelBuildings", "Btn_MartialClubPanel"),
          BindPage<PropertySheShiSuSheManager>("TigerHallPanelPanelBuildings", "Btn_TigerHallPanel"),
          BindPage<PropertySheShiZuShiCiManager>("PatriarchTemplePanelBuildings", "Btn_PatriarchTemplePanel"),
          BindPage<PropertySheShiCangJingGeManager>("ScriptureLibraryPanelBuildings",
                                                    "Btn_ScriptureLibraryPanel")} {
  Find("CastSwordMountainPanelBuildings").Bind<CastSwordMountainPanelBuildings>(&areas_);
  Find("CourtyardPanelBuildings").Bind<CourtyardPanelBuildings>(&areas_);
  Find("EscortPanelBuildings").Bind<EscortPanelBuildings>(&areas_);
  Find("TownPanelBuildings").Bind<TownPanelBuildings>(&areas_);
}

void BuildingPanel::OnOpen() {
  OpenLowPanel(BuildSystem::MenuPageOf(GestureSystem::Instance().CurrentPanel()));
}

void BuildingPanel::Recycle() {
  for (IBuildingPanel* page : pages_) page->Recycle();
}

}  // namespace wuguan
