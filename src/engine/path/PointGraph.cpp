/*
 * Finds the shortest walk between two places over points joined by straight ways that run in both
 * directions. Search moves both places onto their nearest ways, runs Dijkstra's algorithm from the
 * ends of the start's way, and returns the corners in walking order. Link keeps a part number on
 * each point, equal for points that are connected, so that a goal is sought only where the start
 * can reach it.
 */
#include "engine/path/PointGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace wuguan {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Projects `position` onto the stretch from a to b and clamps it to the ends. From (0, 0) to (10,
// 0), the position (4, 3) gives 40 / 100 = 0.4 and so (4, 0), while (12, 3) gives b. Equal ends
// are answered first, as the division would be by 0.
inline Vec2 NearestBetween(Vec2 a, Vec2 b, Vec2 position) {
  const Vec2 way = b - a;
  return a == b ? a : Lerp(a, b, std::clamp(Dot(position - a, way) / Dot(way, way), 0.f, 1.f));
}

}  // namespace

int PointGraph::Add(Vec2 position) {
  // A new point is a part of its own, numbered by its index, which no earlier point can have as
  // its part.
  points_.push_back({position, {}, Count()});
  return Count() - 1;
}

void PointGraph::Link(int a, int b) {
  // at() throws on a bad index before either point has changed, and so covers the plain indexing
  // below.
  const float length = Distance(points_.at(a).position, points_.at(b).position);
  points_[a].ways.push_back({b, length});
  points_[b].ways.push_back({a, length});
  // Graphs are made once and searched many times: joining two parts may walk through every point.
  if (const int joined = points_[b].part, into = points_[a].part; joined != into) {
    for (Point& point : points_) {
      if (point.part == joined) point.part = into;
    }
  }
}

void PointGraph::Clear() {
  points_.clear();
  ++revision_;
}

template <class Filter>
PointGraph::Spot PointGraph::Nearest(Vec2 position, Filter accepts) const {
  Spot nearest;
  float least = kUnreached;
  for (int a = 0; a < Count(); ++a) {
    const Point& from = points_[a];
    if (!accepts(a)) continue;
    for (const auto [b, length] : from.ways) {
      // A way is stored at both of its ends; it is measured only from the lower index.
      if (b < a) continue;
      const Vec2 spot = NearestBetween(from.position, points_[b].position, position);
      if (const float gap = Dot(spot - position, spot - position); gap < least) {
        least = gap;
        nearest = {a, b, spot};
      }
    }
  }
  return nearest;
}

std::vector<Vec2> PointGraph::Search(Vec2 from, Vec2 to) const {
  const Spot start = Nearest(from, [](int) { return true; });
  if (start.a < 0) return {};
  const int part = points_[start.a].part;
  // Testing one end of a way is enough, because Link gives both ends the same part.
  const Spot goal = Nearest(to, [&](int point) { return points_[point].part == part; });
  std::vector<Vec2> corners{goal.position};
  // When both places lie on the same way, the walk is the straight line between them.
  if (goal.a != start.a || goal.b != start.b) {
    // The search stops once both ends of the goal's way are settled: what it found up to then is final.
    std::vector<float> cost(points_.size(), kUnreached);
    std::vector<int> cameFrom(points_.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto reach = [&](int point, int previous, float length) {
      if (length >= cost[point]) return;
      cost[point] = length;
      cameFrom[point] = previous;
      open.emplace(length, point);
    };
    // The walk may leave the start's way by either end.
    for (const int end : {start.a, start.b}) reach(end, -1, Distance(start.position, Position(end)));
    // A point linked to itself makes a way with a single end, which is settled only once.
    int unsettled = goal.a == goal.b ? 1 : 2;
    while (!open.empty()) {
      const auto [length, point] = open.top();
      open.pop();
      // A point reached again by a shorter way was walked on from there already.
      if (length > cost[point]) continue;
      if ((point == goal.a || point == goal.b) && --unsettled == 0) break;
      for (const auto [next, way] : points_[point].ways) reach(next, point, length + way);
    }
    // The goal lies between the ends of its way, so the cheaper end is not always the better one:
    // costs of 10 and 12 with 5 and 1 still to go make 15 and 13, and the second wins.
    const auto through = [&](int point) { return cost[point] + Distance(Position(point), goal.position); };
    for (int point = through(goal.a) <= through(goal.b) ? goal.a : goal.b; point >= 0;
         point = cameFrom[point])
      corners.push_back(Position(point));
  }
  corners.push_back(start.position);
  // A place that lies exactly on a point would otherwise appear twice in a row.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  std::ranges::reverse(corners);
  return corners;
}

}  // namespace wuguan
