#pragma once

#include <stdexcept>

#include "hall/scene/MainPanel.h"
#include "hall/scene/cells/MartialClubPanel.h"

namespace wuguan {

// The cell that holds the anchors which walkers steer by. Paths are measured from its centre.
inline const MartialClubPanel& MainHall() {
  const MainPanel* scene = MainPanel::Current();
  if (!scene) throw std::logic_error("the hall has not been placed");
  return scene->MartialClub;
}

}  // namespace wuguan
