#pragma once

#include <optional>

#include "engine/system/Runtime.h"
#include "engine/system/TemporaryFolder.h"
#include "support/LogCapture.h"

namespace wuguan {

// A run of the game without a screen, for testing rules: the real settings and bundles, an empty data
// folder, a fixed seed and simulated time.
class TestRun {
 public:
  // Monday 2027-01-04, 10:00 in the simulated zone, which is UTC.
  static constexpr double kStartTime = 1799056800;

  TestRun() { Start(); }

  // Lets time pass, step by step.
  void Run(double seconds) { runtime_->MainLoop().Run(seconds); }
  // Moves the clocks on without running a step.
  void Skip(double seconds) { runtime_->Clock().Advance(seconds); }
  // Ends the run and starts another on the same data folder, with `settings` as they are now.
  void Restart(double secondsAway = 0);

  LogCapture log;
  TemporaryFolder data;
  Settings settings = DefaultSettings();
  // False plays a device whose clock may be wrong, from the next start on.
  bool authoritativeClock = true;

 private:
  static Settings DefaultSettings();
  void Start(double time = kStartTime);

  std::optional<Runtime> runtime_;
  std::uint64_t seed_ = 0;
};

}  // namespace wuguan
