/*
 * Restart reads the old clock before emplace destroys that runtime and builds the next. The seed
 * counts up with each start, 1 and then 2, so a restarted run has a seed of its own.
 */
#include "support/TestRun.h"

#include "engine/system/Device.h"

namespace wuguan {

void TestRun::Restart(double secondsAway) { Start(runtime_->Clock().Utc() + secondsAway); }

Settings TestRun::DefaultSettings() { return Settings::Load(Device::ProgramFolder() / "settings.ini"); }

void TestRun::Start(double time) {
  runtime_.emplace(Environment{.settings = settings,
                               .dataFolder = data.Path(),
                               .bundleFolder = Device::ProgramFolder() / "bundles",
                               .clock = DeviceClock::Simulated(time, 0, authoritativeClock),
                               .seed = ++seed_});
}

}  // namespace wuguan
