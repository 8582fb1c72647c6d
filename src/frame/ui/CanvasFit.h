#pragma once

#include "engine/scene/Geometry.h"

namespace wuguan {

inline constexpr Vec2 kDesignSize{750, 1334};

// How the design canvas meets a screen of some shape. The whole canvas is always seen: a narrower screen
// shows more above and below it, a wider one more at its sides.
class CanvasFit {
 public:
  // The gap between two scene areas that lie side by side.
  static constexpr float kSeparatorWidth = 75;

  explicit CanvasFit(Vec2 screen) : ratio_(screen.x / screen.y / (kDesignSize.x / kDesignSize.y)) {}

  // Below 1 for a screen narrower than the design, above 1 for a wider one.
  float Ratio() const { return ratio_; }
  // For UIRoot::SetResolution: 0 matches the width, 1 the height.
  float Match() const { return ratio_ > 1 ? 1 : 0; }
  // The screen, and so one scene area, in design units.
  Vec2 AreaSize() const {
    return ratio_ < 1 ? Vec2{kDesignSize.x, kDesignSize.y / ratio_}
                      : Vec2{kDesignSize.x * ratio_, kDesignSize.y};
  }
  Vec2 AreaPosition(int column, int row) const {
    return {(AreaSize().x + kSeparatorWidth) * column, AreaSize().y * row};
  }

 private:
  float ratio_;
};

}  // namespace wuguan
