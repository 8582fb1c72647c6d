/*
 * Passes a redraw request to the connected ITreasureBowlDisplay, if there is one.
 */
#include "persistence/seams/TreasureBowlDisplay.h"

#include "engine/system/Seam.h"

namespace wuguan {

void TreasureBowlDisplay::Refresh() {
  if (auto* service = Seam<ITreasureBowlDisplay>::Get()) service->Refresh();
}

}  // namespace wuguan
