/*
 * Creates path points, gives them their use and searches the marks of PathfindingSystem for the
 * nearest stop on one side. A new point keeps the type TempMoveable, which the search passes over,
 * until a setter changes it.
 */
#include "hall/walkers/AStarMark.h"

#include <limits>

#include "engine/scene/Stage.h"
#include "hall/walkers/PathfindingSystem.h"

namespace wuguan {

AStarMark& AStarMark::MakeAPoint(const Node& parent, Vec2 world) {
  const Node point = Stage::Current().Instantiate("PathPoint", parent);
  point.SetName("point");
  point.SetWorldPosition(world);
  return point.Bind<AStarMark>();
}

void AStarMark::SetAsMoveable(std::vector<PathArea> areas) {
  Type = PointType::Moveable;
  MoveablePeopleType = std::move(areas);
}

void AStarMark::SetAsSpeicalPoint(SpeicalPointType kind) {
  Type = PointType::SpeicalPoint;
  SpeicalType = kind;
}

const AStarMark* AStarMark::CloseNode(bool left) const {
  const AStarMark* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (const AStarMark* mark : PathfindingSystem::Instance().Marks()) {
    const Vec2 gap = mark->Self().WorldPosition() - Self().WorldPosition();
    // Only x decides the side, but the distance counts both axes. A gap of x = 0 belongs to the
    // right, and of two equally near marks the first found stays.
    if (mark == this || mark->Type != PointType::Moveable || (gap.x < 0) != left || gap.Length() >= least)
      continue;
    least = gap.Length();
    nearest = mark;
  }
  return nearest;
}

}  // namespace wuguan
