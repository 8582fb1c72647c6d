#pragma once

#include <cstdint>

namespace wuguan {

// The game's one source of chance. A seed gives the same run on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`; `low` when there is nothing between them.
  static int Range(int low, int high);
  // From `low` to `high`, both included.
  static float Range(float low, float high);

  std::uint64_t Next();

 private:
  std::uint64_t state_;
};

}  // namespace wuguan
