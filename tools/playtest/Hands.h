#pragma once

#include "playtest/Playtest.h"

namespace wuguan {

// Touches at a person's pace, for a player who looks before tapping: what is hidden or covered is left alone.
class Hands {
 public:
  explicit Hands(Playtest& play) : play_(play) {}

  // Each is false when the object is out of reach.
  bool Tap(const Node& node);
  bool Tap(std::string_view path) { return Tap(play_.Find(path)); }
  // Stops at the first that is out of reach.
  bool TapInTurn(std::initializer_list<std::string_view> paths);
  // Swipes the list in the lower half of the screen upwards until the object can be reached.
  bool ScrollTo(const std::string& path);
  // Taps everything of that name that is in reach.
  void TapEvery(std::string_view name);
  // Reads talks, takes rewards and closes screens until only the hall is left.
  void BackToHall();

 private:
  bool CloseOne();

  Playtest& play_;
};

}  // namespace wuguan
