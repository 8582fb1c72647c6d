#pragma once

#include <compare>
#include <string>

namespace wuguan {

// A cell's place in the hall's grid. Columns grow to the right and rows upwards.
struct PanelPos {
  int X = 0;
  int Y = 0;

  std::string ToString() const { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
  auto operator<=>(const PanelPos&) const = default;
};

inline constexpr PanelPos kMainHallCell{0, 0};
inline constexpr PanelPos kLibraryCell{1, 0};
inline constexpr PanelPos kTempleCell{-1, 0};
inline constexpr PanelPos kTigerHallCell{0, -1};
inline constexpr PanelPos kTownCell{0, 1};
inline constexpr PanelPos kForgeCell{0, 2};
// These two touch no other cell, so no swipe reaches them.
inline constexpr PanelPos kCourtyardCell{4, 0};
inline constexpr PanelPos kEscortCell{4, -3};

// The area codes of the camera. The first four are also the first digit of a facility's id.
enum HallArea : int {
  kAreaMainHall = 1,
  kAreaLibrary,
  kAreaTigerHall,
  kAreaTemple,
  kAreaCourtyard,
  kAreaEscort,
  kAreaForge,
  kAreaTown,
};

}  // namespace wuguan
