#pragma once

#include "hall/scene/MainPanel.h"

namespace wuguan {

// Brings the hall to life at the start: the main screen, the camera and every facility in use.
class BrisvaneMartialClubGameManager {
 public:
  static void Init(const MainPanel& hall);
};

}  // namespace wuguan
