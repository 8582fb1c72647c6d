#include "engine/path/Agent.h"

#include <gmock/gmock.h>

#include "engine/scene/Stage.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

// A walker that has just asked where it is knows its parent without looking again, however it was moved
// from one parent to another since, and also once the graph has changed.
TEST(Agent, KnowsTheParentItFoundWhereItIs) {
  Playtest play;
  const Node space = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
  const Node first = Stage::Current().Instantiate("PathPoint", space);
  const Node second = Stage::Current().Instantiate("PathPoint", space);
  const Node walker = Stage::Current().Instantiate("PathPoint", first);
  PointGraph graph;
  graph.Link(graph.Add({0, 0}), graph.Add({100, 0}));
  const Agent& agent = walker.Bind<Agent>(graph, space);

  const auto foundParent = [&] {
    agent.Position();
    return agent.LastParent();
  };
  EXPECT_EQ(foundParent(), first);
  walker.SetParentKeepingWorldPosition(second);
  EXPECT_EQ(foundParent(), second);
  graph.Clear();
  walker.SetParent(first);
  EXPECT_EQ(foundParent(), first);
  EXPECT_NE(agent.LastParent(), second);
}

}  // namespace
}  // namespace wuguan
