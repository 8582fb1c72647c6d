#pragma once

#include "engine/scene/Geometry.h"
#include "engine/ui/TouchItem.h"

namespace wuguan {

// Finds the one topmost element under a point, so that a touch never reaches what lies beneath it.
class KXGraphicRaycaster {
 public:
  explicit KXGraphicRaycaster(QQuickItem& world) : world_(world) {}

  // Null when nothing there takes touches.
  TouchItem* Raycast(Vec2 position) const;

 private:
  QQuickItem& world_;
};

}  // namespace wuguan
