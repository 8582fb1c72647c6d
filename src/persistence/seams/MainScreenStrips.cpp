/*
 * Passes each change to the main screen through the connected IMainScreenStrips, looked up anew on
 * every call. Nothing is queued here: a change reported while no screen is connected is not
 * replayed once one connects.
 */
#include "persistence/seams/MainScreenStrips.h"

#include "engine/system/Seam.h"

namespace wuguan {

void MainScreenStrips::AddSpecialGuest(const std::string& id) {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->AddSpecialGuest(id);
}

void MainScreenStrips::RemoveSpecialGuest(const std::string& id) {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->RemoveSpecialGuest(id);
}

void MainScreenStrips::AddWuGuanEvent(const WuGuanEvent& event) {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->AddWuGuanEvent(event);
}

void MainScreenStrips::RemoveWuGuanEvent(const WuGuanEvent& event) {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->RemoveWuGuanEvent(event);
}

void MainScreenStrips::RefreshWuGuanTask() {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->RefreshWuGuanTask();
}

void MainScreenStrips::RefreshToDoList() {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->RefreshToDoList();
}

// Returns nothing, so the caller can't learn from this call whether a service was there to give
// the rewards.
void MainScreenStrips::HandOverSeasonLeftovers() {
  if (auto* service = Seam<IMainScreenStrips>::Get()) service->HandOverSeasonLeftovers();
}

}  // namespace wuguan
