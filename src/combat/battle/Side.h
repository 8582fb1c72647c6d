// The two sides of any fight, and a value that each of them has.
#pragma once

#include <array>

namespace wuguan {

enum class Side { Mine, Rivals };
inline constexpr std::array kSides = {Side::Mine, Side::Rivals};

constexpr Side Other(Side side) { return side == Side::Mine ? Side::Rivals : Side::Mine; }

template <class T>
struct BySide {
  T Mine{};
  T Rivals{};

  T& operator[](Side side) { return side == Side::Mine ? Mine : Rivals; }
  const T& operator[](Side side) const { return side == Side::Mine ? Mine : Rivals; }
  bool operator==(const BySide&) const = default;
};

// Spelt out for compilers that do not yet deduce an aggregate's arguments.
template <class T>
BySide(T, T) -> BySide<T>;

}  // namespace wuguan
