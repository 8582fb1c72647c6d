#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace wuguan {

// The named animation states of a node, of which one plays at a time. A state is a recipe for a tween.
class Animator : public Component {
 public:
  using Component::Component;

  // `play` puts the node in the state's first pose and returns the tween that takes it from there.
  void Define(std::string state, float length, std::function<Tween(float length)> play);

  // From its beginning, in place of the state that was playing.
  Tween Play(std::string_view state);
  void Stop() { playing_.Kill(); }
  // In seconds; 0 when there is no such state.
  float Length(std::string_view state) const;

 private:
  struct State {
    float length;
    std::function<Tween(float)> play;
  };

  std::map<std::string, State, std::less<>> states_;
  Tween playing_;
};

}  // namespace wuguan
