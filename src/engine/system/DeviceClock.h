#pragma once

#include <optional>

namespace wuguan {

// The device's idea of time, in seconds: the real one, or a simulated one that moves only with the loop.
class DeviceClock {
 public:
  static DeviceClock Real();
  // `authoritative` as below; false plays a device whose clock may have been set wrong.
  static DeviceClock Simulated(double utc, int zoneOffset = 0, bool authoritative = true);

  // Since the Unix epoch.
  double Utc() const;
  // Since the game started; never runs backwards.
  double Realtime() const;
  // How far local time was ahead of UTC at the epoch. Fixed, so that every game day has 24 hours.
  int ZoneOffset() const { return zoneOffset_; }

  // Whether its time is the world's. A simulation's is; a device's may have been set wrong by hand, so the
  // game waits for its server to confirm it.
  bool Authoritative() const { return authoritative_; }

  // Moves a simulated clock on. The real one needs no help.
  void Advance(double seconds) { simulatedElapsed_ += seconds; }

 private:
  DeviceClock() = default;

  std::optional<double> simulatedStart_;
  double simulatedElapsed_ = 0;
  double steadyStart_ = 0;
  int zoneOffset_ = 0;
  bool authoritative_ = false;
};

}  // namespace wuguan
