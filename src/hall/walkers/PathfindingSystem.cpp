/*
 * Turns the "HallPaths" layout into marks and ways once, then derives from them the graph, the
 * stops by area and the special points. Marks and ways last, while a scan clears and rebuilds the
 * rest. The indexes keep nodes rather than positions, so a getter reads the world position at the
 * moment it is asked.
 */
#include "hall/walkers/PathfindingSystem.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Stage.h"
#include "engine/system/JsonBounds.h"
#include "engine/system/Runtime.h"
#include "frame/kit/FactoryManager.h"
#include "hall/walkers/MainHall.h"

namespace wuguan {

PathfindingSystem::PathfindingSystem() {
  // The scan reads the marks and ways that this call appends, so it has to come second.
  LayOutPoints();
  ASterScan();
}

PathfindingSystem& PathfindingSystem::Instance() { return Runtime::State<PathfindingSystem>(); }

void PathfindingSystem::LayOutPoints() {
  using Json = nlohmann::json;
  const auto paths = FactoryManager::GetResource("HallPaths").value();
  kAssetBounds.Require(paths, "路点");
  for (const Json& layout : Json::parse(paths)) {
    const Node cell = MainHall().Self().Parent().Find(layout.at("cell").get<std::string>());
    const Node container = Stage::Current().Instantiate("PathPoint", cell);
    container.SetName("AStarPoint");
    container.SetPosition({});

    // Ways meet wherever they name the same coordinates.
    std::map<Json, AStarMark*> made;
    // Gives the mark at these coordinates, making it on first use. The map is new for each layout,
    // so equal coordinates in two layouts stay two marks.
    const auto markAt = [&](const Json& at) {
      AStarMark*& mark = made[at];
      if (!mark) {
        mark =
            &AStarMark::MakeAPoint(container, cell.ToWorld({at.at(0).get<float>(), at.at(1).get<float>()}));
        marks_.push_back(mark);
      }
      return mark;
    };
    for (const Json& stops : layout.at("stops")) {
      std::vector<PathArea> areas;
      for (const Json& area : stops.at("areas"))
        areas.push_back(EnumNamed<PathArea>(area.get<std::string>()).value());
      for (const Json& at : stops.at("points")) markAt(at)->SetAsMoveable(areas);
    }
    for (const auto& [kind, at] : layout.at("special").items())
      markAt(at)->SetAsSpeicalPoint(EnumNamed<SpeicalPointType>(kind).value());
    for (const Json& way : layout.at("ways")) {
      // A way of points A, B, C gives the pairs A-B and B-C; a single point gives none.
      for (std::size_t i = 1; i < way.size(); ++i) {
        const AStarMark* from = markAt(way[i - 1]);
        ways_.emplace_back(from, markAt(way[i]));
      }
    }
  }
}

void PathfindingSystem::ASterScan() {
  graph_.Clear();
  stops_.clear();
  specialPoints_.clear();
  for (AStarMark* mark : marks_) {
    const Node& point = mark->Self();
    // Graph nodes lie in the main hall's own space. A scan gives each mark a new one, so the links
    // can only be made after this loop.
    mark->PointNode = graph_.Add(MainHall().Self().FromWorld(point.WorldPosition()));
    // emplace keeps the first mark of a kind; a later one is left out of this index but stays in
    // the graph.
    if (mark->Type == AStarMark::PointType::SpeicalPoint) specialPoints_.emplace(mark->SpeicalType, point);
    if (mark->Type != AStarMark::PointType::Moveable) continue;
    for (const PathArea area : mark->MoveablePeopleType) {
      if (area != PathArea::Unindexed) stops_[area].push_back(point);
    }
  }
  for (const auto& [from, to] : ways_) graph_.Link(from->PointNode, to->PointNode);
}

Vec2 PathfindingSystem::GetRandomPoint(PathArea area) const {
  // An area gets its entry together with its first stop, so a list found here is not empty;
  // without an entry at() throws.
  const std::vector<Node>& stops = stops_.at(area);
  return stops[Random::Range(0, static_cast<int>(stops.size()) - 1)].WorldPosition();
}

std::vector<Vec2> PathfindingSystem::GetStops(PathArea area) const {
  std::vector<Vec2> places;
  const auto found = stops_.find(area);
  if (found == stops_.end()) return places;
  for (const Node& stop : found->second) places.push_back(stop.WorldPosition());
  // Leaves out the last stop, which GetRandomPoint does not draw either.
  if (places.size() > 1) places.pop_back();
  return places;
}

Vec2 PathfindingSystem::GetPost(PathArea area, int index) const {
  const std::vector<Node>& stops = stops_.at(area);
  const int count = static_cast<int>(stops.size());
  // % keeps the sign of a negative index, hence the second round: with 5 stops, 7 gives stop 2 and
  // -1 gives stop 4.
  return stops.at(static_cast<std::size_t>((index % count + count) % count)).WorldPosition();
}

Node PathfindingSystem::GetSpeicalPointTrans(SpeicalPointType kind) const {
  const auto found = specialPoints_.find(kind);
  return found == specialPoints_.end() ? Node() : found->second;
}

Node PathfindingSystem::GetEscortGuestBornPoint() const {
  if (escortBornPoints_.empty()) return {};
  return escortBornPoints_[Random::Range(0, static_cast<int>(escortBornPoints_.size()))];
}

Node PathfindingSystem::GetEscortGuestTargetPoint() {
  const auto target = std::ranges::find(escortTargets_, true, &EscortTarget::free);
  if (target == escortTargets_.end()) return {};
  target->free = false;
  return target->point;
}

bool PathfindingSystem::PutInEscortGuestTargetPoint(const Node& point) {
  const auto target = std::ranges::find(escortTargets_, point, &EscortTarget::point);
  return target != escortTargets_.end() && !std::exchange(target->free, true);
}

}  // namespace wuguan
