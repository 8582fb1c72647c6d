/*
 * Keeps recipes for tweens by state name and holds a handle to the one playing, so that the next
 * Play can end it.
 */
#include "engine/tween/Animator.h"

#include "engine/system/Log.h"

namespace wuguan {

void Animator::Define(std::string state, float length, std::function<Tween(float)> play) {
  states_[std::move(state)] = {length, std::move(play)};
}

Tween Animator::Play(std::string_view state) {
  // Stopping comes first, so an unknown state also ends the one that was playing.
  Stop();
  const auto found = states_.find(state);
  if (found == states_.end()) {
    Log::Fault("{}缺少动画{}", Self().Name(), state);
    return {};
  }
  return playing_ = found->second.play(found->second.length);
}

float Animator::Length(std::string_view state) const {
  const auto found = states_.find(state);
  return found == states_.end() ? 0 : found->second.length;
}

}  // namespace wuguan
