#pragma once

#include "engine/scene/Component.h"
#include "engine/system/NamedEnum.h"

namespace wuguan {

// The lists of points that walkers draw their next stop from.
// RangerAtWork and RangerAtRest hold the rangers' posts, one for each in the order of their ids.
NAMED_ENUM(PathArea, MartialClub, Unindexed, ScriptureLibrary, TigerHall, Garbage, RangerAtWork,
           RangerAtRest);
NAMED_ENUM(SpeicalPointType, LineHeadPoint, JuBaoPengPoint);

// Stands on every path point and says who may stop there.
class AStarMark : public Component {
 public:
  enum class PointType { Moveable, TempMoveable, SpeicalPoint };

  using Component::Component;

  // A new point, which is only passed through until it is given a use.
  static AStarMark& MakeAPoint(const Node& parent, Vec2 world);
  void SetAsMoveable(std::vector<PathArea> areas);
  void SetAsSpeicalPoint(SpeicalPointType kind);

  // The nearest stop to the left, and the nearest one level with it or to the right; null when there is none.
  const AStarMark* LeftCloseNode() const { return CloseNode(true); }
  const AStarMark* RighCloseNode() const { return CloseNode(false); }

  // Its number in the graph, since the last scan.
  int PointNode = -1;
  PointType Type = PointType::TempMoveable;
  std::vector<PathArea> MoveablePeopleType;
  SpeicalPointType SpeicalType = SpeicalPointType::LineHeadPoint;

 private:
  const AStarMark* CloseNode(bool left) const;
};

}  // namespace wuguan
