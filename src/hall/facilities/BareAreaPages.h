#pragma once

#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

// The build menu's sub-pages for the areas that have no facilities. No tab leads to them.

struct CastSwordMountainPanelBuildings : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct CourtyardPanelBuildings : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct EscortPanelBuildings : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

struct TownPanelBuildings : IPanelBuildings {
  using IPanelBuildings::IPanelBuildings;
};

}  // namespace wuguan
