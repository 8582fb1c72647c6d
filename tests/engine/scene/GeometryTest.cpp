#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/scene/Geometry.h"

namespace wuguan {
namespace {

// Every walk is reckoned from lengths: one that rounds apart from the library's hypotenuse by a single bit
// moves a walker elsewhere, and the hall then plays another game.
TEST(GeometryTest, ALengthIsTheLibrarysHypotenuseToTheBit) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kLargest = std::numeric_limits<float>::max();
  constexpr float kTiniest = std::numeric_limits<float>::denorm_min();
  const Vec2 cases[] = {
      {0, 0},
      {-0.f, 0},
      {3, 4},
      {-3, 4},
      {1e-3f, 7e-4f},
      {1234.5f, -987.25f},
      {kLargest, 1},
      {kLargest, kLargest},
      {kTiniest, kTiniest},
      {kTiniest, 0},
      {kInfinity, kNaN},
      {kNaN, -kInfinity},
      {kNaN, 1},
      {1, kInfinity},
  };
  for (const Vec2 point : cases) {
    const float expected = std::hypot(point.x, point.y);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(point.Length())) << point.x << ", " << point.y;
    } else {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(point.Length()), std::bit_cast<std::uint32_t>(expected))
          << point.x << ", " << point.y;
    }
  }

  // And across every magnitude that a float holds: any two finite floats, as bits.
  std::mt19937 bits(1);
  int differing = 0;
  for (int i = 0; i < 200000; ++i) {
    const Vec2 point{std::bit_cast<float>(static_cast<std::uint32_t>(bits())),
                     std::bit_cast<float>(static_cast<std::uint32_t>(bits()))};
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) continue;
    differing += std::bit_cast<std::uint32_t>(point.Length()) !=
                 std::bit_cast<std::uint32_t>(std::hypot(point.x, point.y));
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace wuguan
