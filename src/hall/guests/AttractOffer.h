#pragma once

#include <functional>

namespace wuguan {

// The advert that forgets how many guests have come, so that they come quickly again.
struct AttractOffer {
  static constexpr int kDailyUses = 6;
  // After this long at its limit, the count is forgotten without an advert.
  static constexpr double kRestSeconds = 10800;

  // Tells the player when no use is left. `rewarded` runs once the guests are on their way.
  static void Watch(std::function<void()> rewarded);
};

}  // namespace wuguan
