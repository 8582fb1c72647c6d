/*
 * Forwards each redraw request to the connected display, which is looked up anew on every call.
 */
#include "persistence/seams/ForgeDisplay.h"

#include "engine/system/Seam.h"

namespace wuguan {

void ForgeDisplay::RefreshCastTime() {
  if (auto* service = Seam<IForgeDisplay>::Get()) service->RefreshCastTime();
}

void ForgeDisplay::RefreshHangUpTime() {
  if (auto* service = Seam<IForgeDisplay>::Get()) service->RefreshHangUpTime();
}

}  // namespace wuguan
