#pragma once

#include "hall/scene/MainPanel.h"

namespace wuguan {

// Fits the hall's cells and the interface to the shape of the screen.
class CanvasAdapt {
 public:
  static void Adapt(const MainPanel& hall);
};

}  // namespace wuguan
