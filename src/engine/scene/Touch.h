#pragma once

#include "engine/scene/Geometry.h"

namespace wuguan {

// One moment of the finger on the screen, in world coordinates. The mouse counts as a finger.
struct Touch {
  enum class Phase { Down, Move, Up };

  Phase phase = Phase::Down;
  Vec2 position;
  // Where the finger came down.
  Vec2 start;
  // Seconds since it came down.
  float age = 0;
  // It came down on a part of the interface, as opposed to the world behind it.
  bool overInterface = false;

  Vec2 SwipeDelta() const { return position - start; }
};

}  // namespace wuguan
