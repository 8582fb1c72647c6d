/*
 * Looks the hall up at each call, so it may connect or leave at any time.
 */
#include "persistence/seams/HallVisitors.h"

#include "engine/system/Seam.h"

namespace wuguan {

void HallVisitors::RemoveSpecialGuest(const std::string& id) {
  if (auto* service = Seam<IHallVisitors>::Get()) service->RemoveSpecialGuest(id);
}

}  // namespace wuguan
