#pragma once

#include <optional>
#include <string_view>

namespace wuguan {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // From an HTML colour such as "#c0ad83".
  static std::optional<Color> Parse(std::string_view text);
  // A colour of the templates' Theme, such as "vermilion".
  static Color Themed(std::string_view name);

  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

}  // namespace wuguan
