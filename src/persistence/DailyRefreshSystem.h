// Checks once a minute, for as long as it lives, whether the game has been played into a new day.
#pragma once

#include "engine/system/Lifetime.h"

namespace wuguan {

class DailyRefreshSystem {
 public:
  DailyRefreshSystem();

 private:
  static constexpr float kSecondsBetweenChecks = 60;

  void FixedUpdate();

  float time_ = 0;
  Scope scope_;
};

}  // namespace wuguan
