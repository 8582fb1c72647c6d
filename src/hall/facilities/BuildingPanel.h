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
  // The area page that the next opening shows, as a task asks; 0 leaves the choice to the page.
  void AskForArea(int page) { askedArea_ = page; }
  void Recycle() override;

 private:
  void OnOpen() override;

  template <class Table>
  IBuildingPanel* BindPage(std::string_view page, std::string_view tab);

  // Where the player's next purchase lies: the area that a task asks for or, failing one, the first area
  // from the one in view with something that the hall can afford; and the slot in it.
  std::pair<int, std::optional<int>> NextPurchase(int shownPage) const;

  IPanelBuildingsMark areas_;
  int askedArea_ = 0;
  std::array<IBuildingPanel*, 4> pages_;
};

}  // namespace wuguan
