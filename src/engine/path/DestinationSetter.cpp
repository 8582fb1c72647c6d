#include "engine/path/DestinationSetter.h"

#include <algorithm>

namespace wuguan {

void DestinationSetter::SetTarget(Node target, Vec2 offset) {
  target_ = std::move(target);
  offset_ = offset;
  if (target_) Aim();
}

void DestinationSetter::Update() {
  if (target_ && target_.Position() != aimedAt_) Aim();
}

void DestinationSetter::Aim() {
  aimedAt_ = target_.Position();
  agent_.SetDestination(agent_.PlaceOf(target_) + offset_ * std::min(ScaleFactor, 1.f));
}

}  // namespace wuguan
