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
  // Swipes the list in the lower half of the screen upwards until the object can be reached, or
  // downwards while it lies above.
  bool ScrollTo(const std::string& path);
  // Swipes that list instead.
  bool ScrollTo(const std::string& path, std::string_view list);
  // Swipes the list until a card of that name with a label of that text can be reached, and taps it.
  bool TapCard(std::string_view list, std::string_view card, std::string_view text);
  // Taps everything of that name that is in reach.
  void TapEvery(std::string_view name);
  // Reads talks, takes rewards and closes screens until only the hall is left.
  void BackToHall();

 private:
  bool CloseOne();
  // Upwards from that pixel until the object can be reached.
  bool Swipe(const std::string& path, Vec2 from);

  Playtest& play_;
};

}  // namespace wuguan
