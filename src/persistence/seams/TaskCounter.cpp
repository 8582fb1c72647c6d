/*
 * Passes a game event to the connected ITaskCounter; without one, it goes uncounted.
 */
#include "persistence/seams/TaskCounter.h"

#include "engine/system/Seam.h"

namespace wuguan {

void TaskCounter::Refresh(TaskType type, int value, int detail) {
  if (auto* service = Seam<ITaskCounter>::Get()) service->Refresh(type, value, detail);
}

}  // namespace wuguan
