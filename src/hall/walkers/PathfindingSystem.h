#pragma once

#include <map>

#include "engine/path/PointGraph.h"
#include "hall/walkers/AStarMark.h"

namespace wuguan {

// The ways of the hall, laid out from the graph "HallPaths", and the places where walkers may stop. The
// positions that it hands out are world positions, and so are only good until the camera moves.
class PathfindingSystem {
 public:
  PathfindingSystem();
  static PathfindingSystem& Instance();

  // Reads and indexes the points again, as is needed after the cells have been moved.
  void ASterScan();
  const PointGraph& Graph() const { return graph_; }
  const std::vector<AStarMark*>& Marks() const { return marks_; }

  // Any stop of the area but the last, unless that is the only one. Raises when the area has none.
  Vec2 GetRandomPoint(PathArea area) const;
  Vec2 GetMartialClubRandomPoint() const { return GetRandomPoint(PathArea::MartialClub); }
  Vec2 GetTigerHallRandomPoint() const { return GetRandomPoint(PathArea::TigerHall); }
  Vec2 GetScriptureLibraryMovePoint() const { return GetRandomPoint(PathArea::ScriptureLibrary); }
  Vec2 GetGarbageRandomPoint() const { return GetRandomPoint(PathArea::Garbage); }
  // The stops that GetRandomPoint draws from, as world positions; none when the area has none.
  std::vector<Vec2> GetStops(PathArea area) const;
  // The area's stop at `index`, counted round the area's stops. Raises when the area has none.
  Vec2 GetPost(PathArea area, int index) const;
  // Empty, or zero, when no point is of that kind.
  Node GetSpeicalPointTrans(SpeicalPointType kind) const;
  Vec2 GetSpeicalPointPos(SpeicalPointType kind) const { return GetSpeicalPointTrans(kind).WorldPosition(); }

  // For the escort office, which has no points while it is boarded up.
  Node GetEscortGuestBornPoint() const;
  // Takes the first free target; empty when there is none.
  Node GetEscortGuestTargetPoint();
  // False when the point is no target, or is free already.
  bool PutInEscortGuestTargetPoint(const Node& point);

 private:
  struct EscortTarget {
    Node point;
    bool free = true;
  };

  void LayOutPoints();

  PointGraph graph_;
  std::vector<AStarMark*> marks_;
  std::vector<std::pair<const AStarMark*, const AStarMark*>> ways_;
  std::map<PathArea, std::vector<Node>> stops_;
  std::map<SpeicalPointType, Node> specialPoints_;
  std::vector<Node> escortBornPoints_;
  std::vector<EscortTarget> escortTargets_;
};

}  // namespace wuguan
