#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// Small named values that are kept in the data folder, outside the saves.
class Preferences {
 public:
  static std::optional<std::string> Get(std::string_view key);
  // Both write at once, and are false when that fails.
  static bool Set(std::string_view key, std::string_view value);
  static bool Remove(std::string_view key);
};

}  // namespace wuguan
