/*
 * Passes a level to the connected IPlotReport, or drops it silently.
 */
#include "persistence/seams/PlotReport.h"

#include "engine/system/Seam.h"

namespace wuguan {

void PlotReport::SendMainLevel(int level) {
  if (auto* service = Seam<IPlotReport>::Get()) service->SendMainLevel(level);
}

}  // namespace wuguan
