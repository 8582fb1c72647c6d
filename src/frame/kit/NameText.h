// What a name that the player types must be like, so that it shows as written wherever it appears: no
// control characters, no characters that turn the direction of the text, and at least one visible mark.
#pragma once

#include <string_view>

namespace wuguan {

class NameText {
 public:
  // False also for text that is not UTF-8.
  static bool Showable(std::string_view name);
};

}  // namespace wuguan
