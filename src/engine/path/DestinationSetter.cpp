/*
 * Turns a target node into its agent's destination, and notes the target's position so that Follow
 * can tell when it has moved.
 */
#include "engine/path/DestinationSetter.h"

#include <algorithm>

namespace wuguan {

void DestinationSetter::SetTarget(Node target, Vec2 offset) {
  target_ = std::move(target);
  offset_ = offset;
  mayHaveTarget_ = static_cast<bool>(target_);
  if (mayHaveTarget_) Aim();
}

void DestinationSetter::Aim() {
  aimedAt_ = target_.Position();
  agent_.SetDestination(agent_.PlaceOf(target_) + offset_ * std::min(ScaleFactor, 1.f));
}

}  // namespace wuguan
