/*
 * Both ranges draw from the current Runtime's one generator, so an added draw shifts all later
 * ones.
 */
#include "engine/system/Random.h"

#include <cmath>

#include "engine/system/Runtime.h"

namespace wuguan {

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened before subtracting, because the distance between two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Runtime::Current().Chance().Next() % span));
}

float Random::Range(float low, float high) {
  // A float holds 24 bits exactly, so the largest draw gives exactly 1.
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  return std::lerp(low, high, static_cast<float>(Runtime::Current().Chance().Next() & kSteps) / kSteps);
}

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

}  // namespace wuguan
