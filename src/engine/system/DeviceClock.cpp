/*
 * Serves real and simulated time from one class. Whether simulatedStart_ is set decides which: if
 * so, both readings rest on what Advance has added up, and otherwise on the system's clocks.
 */
#include "engine/system/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace wuguan {
namespace {

template <class Clock>
double SecondsOn() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

DeviceClock DeviceClock::Real() {
  DeviceClock clock;
  clock.steadyStart_ = SecondsOn<std::chrono::steady_clock>();
  const std::time_t epoch = 0;
  std::tm local{};
  // Seconds east of UTC, so 28800 for UTC+8. If the call fails, the offset stays 0.
  if (localtime_r(&epoch, &local)) clock.zoneOffset_ = static_cast<int>(local.tm_gmtoff);
  return clock;
}

DeviceClock DeviceClock::Simulated(double utc, int zoneOffset, bool authoritative) {
  DeviceClock clock;
  clock.simulatedStart_ = utc;
  clock.zoneOffset_ = zoneOffset;
  clock.authoritative_ = authoritative;
  return clock;
}

double DeviceClock::Utc() const {
  return simulatedStart_ ? *simulatedStart_ + simulatedElapsed_ : SecondsOn<std::chrono::system_clock>();
}

double DeviceClock::Realtime() const {
  return simulatedStart_ ? simulatedElapsed_ : SecondsOn<std::chrono::steady_clock>() - steadyStart_;
}

}  // namespace wuguan
