#include "engine/path/PointGraph.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

namespace wuguan {
namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();
// A few hundred trips cover a hall's stops and destinations; past that the oldest are searched again.
constexpr std::size_t kMostWalksKept = 512;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

std::size_t PointGraph::TripHash::operator()(const Trip& trip) const {
  std::uint64_t hash = 0;
  for (const std::uint32_t part : trip) hash = (hash ^ part) * 0x100000001b3ull;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

std::size_t PointGraph::GoalHash::operator()(const Goal& goal) const {
  return TripHash()({goal.x, goal.y, static_cast<std::uint32_t>(goal.part), 0});
}

int PointGraph::Add(Vec2 position) {
  Changed();
  points_.push_back({position, {}, Count()});
  return Count() - 1;
}

void PointGraph::Link(int a, int b) {
  const float length = Distance(points_.at(a).position, points_.at(b).position);
  Changed();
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
  Changed();
  ++revision_;
}

template <class Filter>
PointGraph::Spot PointGraph::Nearest(Vec2 position, Filter accepts) const {
  if (segments_.empty()) {
    for (int a = 0; a < Count(); ++a) {
      const Point& from = points_[a];
      for (const auto [b, length] : from.ways) {
        if (b < a) continue;
        const Vec2 to = points_[b].position, way = to - from.position;
        segments_.push_back({a, b, from.position, to, way, Dot(way, way), from.part});
      }
    }
  }
  Spot nearest;
  float least = kUnreached;
  for (const Segment& segment : segments_) {
    if (!accepts(segment)) continue;
    const Vec2 spot =
        segment.from == segment.to
            ? segment.from
            : Lerp(segment.from, segment.to,
                   std::clamp(Dot(position - segment.from, segment.way) / segment.lengthSquared, 0.f, 1.f));
    if (const float gap = Dot(spot - position, spot - position); gap < least) {
      least = gap;
      nearest = {segment.a, segment.b, spot};
    }
  }
  return nearest;
}

std::vector<Vec2> PointGraph::Search(Vec2 from, Vec2 to) const {
  const Trip trip{std::bit_cast<std::uint32_t>(from.x), std::bit_cast<std::uint32_t>(from.y),
                  std::bit_cast<std::uint32_t>(to.x), std::bit_cast<std::uint32_t>(to.y)};
  if (const auto found = walks_.find(trip); found != walks_.end()) return found->second;
  if (walks_.size() >= kMostWalksKept) walks_.clear();
  return walks_.emplace(trip, Walk(from, to)).first->second;
}

std::vector<Vec2> PointGraph::Walk(Vec2 from, Vec2 to) const {
  const Spot start = Nearest(from, [](const Segment&) { return true; });
  if (start.a < 0) return {};
  const int part = points_[start.a].part;
  // Walkers are sent to a few places only.
  const Goal key{std::bit_cast<std::uint32_t>(to.x), std::bit_cast<std::uint32_t>(to.y), part};
  auto found = goals_.find(key);
  if (found == goals_.end()) {
    if (goals_.size() >= kMostWalksKept) goals_.clear();
    found = goals_.emplace(key, Nearest(to, [part](const Segment& segment) { return segment.part == part; }))
                .first;
  }
  const Spot goal = found->second;
  std::vector<Vec2> corners{goal.position};
  if (goal.a != start.a || goal.b != start.b) {
    // The search stops once both ends of the goal's way are settled: what it found up to then is final.
    std::vector<float>& cost = cost_;
    std::vector<int>& cameFrom = cameFrom_;
    cost.assign(points_.size(), kUnreached);
    cameFrom.assign(points_.size(), -1);
    // A heap kept by hand, the lowest cost on top, as a priority queue keeps it.
    std::vector<std::pair<float, int>>& open = open_;
    open.clear();
    const auto reach = [&](int point, int previous, float length) {
      if (length >= cost[point]) return;
      cost[point] = length;
      cameFrom[point] = previous;
      open.emplace_back(length, point);
      std::push_heap(open.begin(), open.end(), std::greater<>());
    };
    for (const int end : {start.a, start.b}) reach(end, -1, Distance(start.position, Position(end)));
    int unsettled = goal.a == goal.b ? 1 : 2;
    while (!open.empty()) {
      std::pop_heap(open.begin(), open.end(), std::greater<>());
      const auto [length, point] = open.back();
      open.pop_back();
      // A point reached again by a shorter way was walked on from there already.
      if (length > cost[point]) continue;
      if ((point == goal.a || point == goal.b) && --unsettled == 0) break;
      for (const auto [next, way] : points_[point].ways) reach(next, point, length + way);
    }
    const auto through = [&](int point) { return cost[point] + Distance(Position(point), goal.position); };
    for (int point = through(goal.a) <= through(goal.b) ? goal.a : goal.b; point >= 0;
         point = cameFrom[point])
      corners.push_back(Position(point));
  }
  corners.push_back(start.position);
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  std::ranges::reverse(corners);
  return corners;
}

}  // namespace wuguan
