// Reports the main plot's progress to analytics.
#pragma once

namespace wuguan {

class IPlotReport {
 public:
  virtual ~IPlotReport() = default;
  // Called once for each level, when it is left.
  virtual void SendMainLevel(int level) = 0;
};

// The calls of IPlotReport; they do nothing while it is unconnected.
struct PlotReport {
  static void SendMainLevel(int level);
};

}  // namespace wuguan
