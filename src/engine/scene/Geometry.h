#pragma once

// Points and boxes in design units, with y upwards.

#include <cmath>

namespace wuguan {

struct Vec2 {
  float x = 0;
  float y = 0;

  // Walkers ask this a thousand times a frame. Two floats square exactly in a double, and its one rounded
  // sum and root then round to the float that the library's hypotenuse gives, without its call. Infinities
  // and not-a-number, which a sum would mishandle, go to the library.
  float Length() const {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::hypot(x, y);
    const double wide = x, high = y;
    return static_cast<float>(std::sqrt(wide * wide + high * high));
  }

  friend bool operator==(Vec2, Vec2) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
inline float Lerp(float from, float to, float share) { return std::lerp(from, to, share); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float share) {
  return {Lerp(from.x, to.x, share), Lerp(from.y, to.y, share)};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Centre() const { return (min + max) / 2; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

}  // namespace wuguan
