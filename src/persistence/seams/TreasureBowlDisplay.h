// Asks the main hall to redraw the treasure bowl's amount and time.
#pragma once

namespace wuguan {

class ITreasureBowlDisplay {
 public:
  virtual ~ITreasureBowlDisplay() = default;
  virtual void Refresh() = 0;
};

// The calls of ITreasureBowlDisplay; they do nothing while it is unconnected.
struct TreasureBowlDisplay {
  static void Refresh();
};

}  // namespace wuguan
