/*
 * Moves walkers onto a floor and sorts its children by depth, at once for a newcomer and otherwise
 * at intervals.
 */
#include "hall/walkers/IMoveableArea.h"

#include "engine/scene/DepthSort.h"
#include "engine/system/Loop.h"

namespace wuguan {
namespace {

constexpr float kSortInterval = 0.1f;

}  // namespace

void IMoveableArea::PutInTrans(const Node& walker) const {
  // Spares a walker already on this floor the extra sort.
  if (walker.IsChildOf(Self())) return;
  walker.SetParentKeepingWorldPosition(Self());
  SortByDepth(Self());
}

void IMoveableArea::Update() {
  sinceSort_ += Loop::Current().DeltaTime();
  if (sinceSort_ < kSortInterval) return;
  sinceSort_ = 0;
  SortByDepth(Self());
}

}  // namespace wuguan
