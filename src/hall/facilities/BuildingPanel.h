#pragma once

#include <array>

#include "frame/ui/IPanelMenus.h"
#include "hall/facilities/IBuildingPanel.h"

namespace wuguan {

// The build menu's page of facilities, with a sub-page for each area.
class BuildingPanel : public IPanelMenus {
 public:
  BuildingPanel(Node node, IPanelBuildingsMark* menu, Node tab);

  // Pages count from 1.
  void OpenLowPanel(int page) { pages_.at(page - 1)->OpenPanel(); }
  void Recycle() override;

 private:
  void OnOpen() override;

  template <class Table>
  IBuildingPanel* BindPage(std::string_view page, std::string_view tab);

  IPanelBuildingsMark areas_;
  std::array<IBuildingPanel*, 4> pages_;
};

}  // namespace wuguan
