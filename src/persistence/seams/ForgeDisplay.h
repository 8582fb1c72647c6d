// Asks the forge mountain to redraw its two clocks.
#pragma once

namespace wuguan {

class IForgeDisplay {
 public:
  virtual ~IForgeDisplay() = default;
  virtual void RefreshCastTime() = 0;
  virtual void RefreshHangUpTime() = 0;
};

// The calls of IForgeDisplay; they do nothing while it is unconnected.
struct ForgeDisplay {
  static void RefreshCastTime();
  static void RefreshHangUpTime();
};

}  // namespace wuguan
