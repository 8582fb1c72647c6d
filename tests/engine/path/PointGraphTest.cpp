/*
 * Checks the shortest walks over a graph of points joined by straight ways. Small hand-made cases
 * fix the rules: both ends of a walk are moved to the nearest spot on a way, and a goal out of
 * reach is replaced by the nearest spot that can be reached. A slower reference search then works
 * out the same rules in full, and many random walks over an irregular lattice must match it corner
 * for corner.
 */
#include "engine/path/PointGraph.h"

#include <gmock/gmock.h>

#include <queue>

namespace wuguan {
namespace {

TEST(PointGraph, FindsTheShortestWalkAndNeverLeavesTheWays) {
  PointGraph graph;
  EXPECT_TRUE(graph.Search({}, {1, 1}).empty());

  // A ring, and an island that is not joined to it.
  for (const Vec2 point : {Vec2{0, 0}, {128, 0}, {128, 128}, {0, 128}, {512, 0}, {512, 128}})
    graph.Add(point);
  for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}}) graph.Link(a, b);

  using Walk = std::vector<Vec2>;
  // Going left costs 32 + 128 + 32 = 192 and going right 96 + 128 + 96 = 320, so the walk turns at
  // the left corners.
  EXPECT_EQ(graph.Search({32, 0}, {32, 128}), (Walk{{32, 0}, {0, 0}, {0, 128}, {32, 128}}));
  EXPECT_EQ(graph.Search({96, 0}, {96, 128}), (Walk{{96, 0}, {128, 0}, {128, 128}, {96, 128}}));
  EXPECT_EQ(graph.Search({32, -9}, {96, 9}), (Walk{{32, 0}, {96, 0}}));
  // The goal lies on the island, so the walk ends at (128, 64), the closest spot on the ring.
  EXPECT_EQ(graph.Search({32, 0}, {512, 64}), (Walk{{32, 0}, {128, 0}, {128, 64}}));
}

// The walk of a search that settles every point it can reach before it picks the goal, as a plain reading of
// the rule: the search stops early, and must find the very same corners.
std::vector<Vec2> WalkOfWholeSearch(const std::vector<Vec2>& points,
                                    const std::vector<std::pair<int, int>>& ways, Vec2 from, Vec2 to) {
  const auto nearest = [&](Vec2 position, const auto& accepts) {
    std::tuple<float, int, int, Vec2> best{std::numeric_limits<float>::infinity(), -1, -1, {}};
    for (const auto& [a, b] : ways) {
      const auto [low, high] = std::minmax(a, b);
      // Testing one end is enough: a way joins its two ends, so either both can be reached or
      // neither can.
      if (!accepts(low)) continue;
      const Vec2 p = points[low], q = points[high], way = q - p;
      const auto dot = [](Vec2 u, Vec2 v) { return u.x * v.x + u.y * v.y; };
      // Projects the position onto the way and clamps it to the ends. For (32, -9) and the way
      // from (0, 0) to (128, 0) the share is 4096 / 16384 = 0.25, which gives (32, 0). Equal ends
      // are taken apart first, since they would divide zero by zero.
      const Vec2 spot = p == q ? p : Lerp(p, q, std::clamp(dot(position - p, way) / dot(way, way), 0.f, 1.f));
      const float gap = dot(spot - position, spot - position);
      // Equal gaps go to the way with the lower pair of indices, so the choice does not depend on
      // the order of the list.
      if (gap < std::get<0>(best) || (gap == std::get<0>(best) &&
                                      std::pair{low, high} < std::pair{std::get<1>(best), std::get<2>(best)}))
        best = {gap, low, high, spot};
    }
    return best;
  };
  const auto [startGap, startA, startB, startAt] = nearest(from, [](int) { return true; });
  std::vector<float> cost(points.size(), std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(points.size(), -1);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> open;
  const auto reach = [&](int point, int previous, float length) {
    if (length >= cost[point]) return;
    cost[point] = length;
    cameFrom[point] = previous;
    open.emplace(length, point);
  };
  // The walk starts somewhere along a way, so both of its ends are seeded with their distance from
  // that spot and have no predecessor.
  for (const int end : {startA, startB}) reach(end, -1, Distance(startAt, points[end]));
  while (!open.empty()) {
    const auto [length, point] = open.top();
    open.pop();
    // A shorter way to this point was found after this entry was queued, so the entry is out of
    // date.
    if (length > cost[point]) continue;
    for (const auto& [a, b] : ways) {
      if (a == point) reach(b, point, length + Distance(points[a], points[b]));
      if (b == point) reach(a, point, length + Distance(points[a], points[b]));
    }
  }
  const auto [goalGap, goalA, goalB, goalAt] =
      nearest(to, [&](int point) { return cost[point] != std::numeric_limits<float>::infinity(); });
  std::vector<Vec2> corners{goalAt};
  // When start and goal lie on the same way, the walk is the straight piece between them and
  // passes no point.
  if (goalA != startA || goalB != startB) {
    const auto through = [&](int point) { return cost[point] + Distance(points[point], goalAt); };
    for (int point = through(goalA) <= through(goalB) ? goalA : goalB; point >= 0; point = cameFrom[point])
      corners.push_back(points[point]);
  }
  corners.push_back(startAt);
  // A start or goal that falls exactly on a point would otherwise appear twice in a row.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  std::ranges::reverse(corners);
  return corners;
}

// A crooked lattice whose parts are joined late, with ways of many lengths, so that the search meets
// points again by shorter ways and stops at many different places.
TEST(PointGraph, StopsEarlyWithTheWalkThatTheWholeSearchFinds) {
  std::vector<Vec2> points;
  std::vector<std::pair<int, int>> ways;
  unsigned seed = 7;
  const auto next = [&seed](int below) {
    // Unsigned arithmetic wraps by definition, so the same lattice and trials come out on every
    // run.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
  };
  constexpr int kSide = 9;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column)
      points.push_back({column * 100.f + next(60), row * 100.f + next(60)});
  }
  for (int i = 0; i < kSide * kSide; ++i) {
    // The lattice's left and right halves meet only through the last row, and one corner stays apart.
    if (i % kSide + 1 < kSide && i % kSide != kSide / 2 && i != 0) ways.push_back({i, i + 1});
    if (i + kSide < kSide * kSide && next(4) != 0 && i != 0) ways.push_back({i, i + kSide});
  }
  for (int column = 0; column + 1 < kSide; ++column) {
    const int i = (kSide - 1) * kSide + column;
    // The lattice loop left out just the middle link of this row; the search through the list
    // keeps the others from being added twice.
    if (std::ranges::find(ways, std::pair{i, i + 1}) == ways.end()) ways.push_back({i, i + 1});
  }
  // Point 0 was skipped by both rules above and gets its only way here, as the last in the list.
  ways.push_back({0, 1});

  PointGraph graph;
  for (const Vec2 point : points) graph.Add(point);
  for (const auto& [a, b] : ways) graph.Link(a, b);
  for (int trial = 0; trial < 300; ++trial) {
    // Coordinates run from -50 to 949, so some walks begin or end outside the lattice and must
    // first be moved onto a way.
    const Vec2 from{static_cast<float>(next(1000) - 50), static_cast<float>(next(1000) - 50)};
    const Vec2 to{static_cast<float>(next(1000) - 50), static_cast<float>(next(1000) - 50)};
    EXPECT_EQ(graph.Search(from, to), WalkOfWholeSearch(points, ways, from, to)) << trial;
  }
}

}  // namespace
}  // namespace wuguan
