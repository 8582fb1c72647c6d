/*
 * Adds up fixed steps and calls SaveSystem's Refresh whenever a full interval has passed.
 */
#include "persistence/DailyRefreshSystem.h"

#include "engine/system/Loop.h"
#include "persistence/SaveSystem.h"

namespace wuguan {

DailyRefreshSystem::DailyRefreshSystem() {
  Loop::Current().OnFixedStep(scope_.Life(), [this] { FixedUpdate(); });
}

void DailyRefreshSystem::FixedUpdate() {
  // Starting from zero, the first check comes only after a whole interval.
  if (time_ < kSecondsBetweenChecks) {
    time_ += Loop::kFixedStep;
    return;
  }
  time_ = 0;
  SaveSystem().Refresh();
}

}  // namespace wuguan
