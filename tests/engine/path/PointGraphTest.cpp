#include "engine/path/PointGraph.h"

#include <gmock/gmock.h>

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
  EXPECT_EQ(graph.Search({32, 0}, {32, 128}), (Walk{{32, 0}, {0, 0}, {0, 128}, {32, 128}}));
  EXPECT_EQ(graph.Search({96, 0}, {96, 128}), (Walk{{96, 0}, {128, 0}, {128, 128}, {96, 128}}));
  EXPECT_EQ(graph.Search({32, -9}, {96, 9}), (Walk{{32, 0}, {96, 0}}));
  EXPECT_EQ(graph.Search({32, 0}, {512, 64}), (Walk{{32, 0}, {128, 0}, {128, 64}}));
}

}  // namespace
}  // namespace wuguan
