#include "engine/path/Agent.h"
#include "engine/path/DestinationSetter.h"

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

// Whether the way left is shorter than a length is told from as much of the route as it takes, with the
// answer that the whole of it gives, from before the route is found to the end of the walk.
TEST(Agent, TellsWhetherTheWayLeftIsShortWithoutAddingItAllUp) {
  Playtest play;
  const Node space = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
  const Node walker = Stage::Current().Instantiate("PathPoint", space);
  space.SetActive(true);
  walker.SetActive(true);
  PointGraph graph;
  // A zigzag of ways of lengths that do not add up exactly in floats.
  int last = graph.Add({0, 0});
  for (int corner = 1; corner < 12; ++corner) {
    const int next = graph.Add({corner * 37.3f, corner % 2 == 0 ? 0.f : 0.1f * corner});
    graph.Link(last, next);
    last = next;
  }
  Agent& agent = walker.Bind<Agent>(graph, space);
  agent.MaxSpeed = 90;
  agent.SetDestination(graph.Position(last));

  int walking = 0;
  const float limits[] = {0,
                          0.1f,
                          9.99f,
                          10,
                          37.3f,
                          100,
                          250.7f,
                          1000,
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  for (int frame = 0; frame < 300; ++frame) {
    const float left = agent.RemainingDistance();
    for (const float limit : limits)
      EXPECT_EQ(agent.RemainsLessThan(limit), left < limit) << frame << " " << limit;
    // The remaining length itself, as a limit just above and just below it.
    if (std::isfinite(left)) {
      walking += left > 0;
      EXPECT_FALSE(agent.RemainsLessThan(left)) << frame;
      EXPECT_TRUE(agent.RemainsLessThan(std::nextafter(left, 1e9f))) << frame;
    }
    Loop::Current().Step(Loop::kFixedStep);
  }
  EXPECT_GT(walking, 100);
  EXPECT_TRUE(agent.ReachedEndOfPath());
}

// The destination follows the target from the frame it moves in, while the setter runs, whether or not the
// walker is on its way; a setter that stops leaves the last destination, and one that starts again follows.
TEST(DestinationSetter, KeepsTheDestinationOnAMovingTarget) {
  Playtest play;
  const Node space = Stage::Current().Instantiate("PathPoint", Stage::Current().Root());
  const Node walker = Stage::Current().Instantiate("PathPoint", space);
  const Node target = Stage::Current().Instantiate("PathPoint", space);
  for (const Node& node : {space, walker, target}) node.SetActive(true);
  PointGraph graph;
  graph.Link(graph.Add({0, 0}), graph.Add({400, 0}));
  Agent& agent = walker.Bind<Agent>(graph, space);
  agent.MaxSpeed = 50;
  DestinationSetter& setter = walker.Bind<DestinationSetter>(agent);
  const auto step = [] { Loop::Current().Step(Loop::kFixedStep); };

  target.SetPosition({100, 0});
  setter.SetTarget(target, {5, 0});
  EXPECT_EQ(agent.Destination(), (Vec2{105, 0}));
  step();
  target.SetPosition({200, 0});
  EXPECT_EQ(agent.Destination(), (Vec2{105, 0}));
  step();
  EXPECT_EQ(agent.Destination(), (Vec2{205, 0}));
  EXPECT_GT(agent.Speed(), 0);

  agent.CanMove = false;
  target.SetPosition({300, 0});
  step();
  EXPECT_EQ(agent.Destination(), (Vec2{305, 0}));

  setter.SetEnabled(false);
  target.SetPosition({50, 0});
  step();
  EXPECT_EQ(agent.Destination(), (Vec2{305, 0}));
  setter.SetEnabled(true);
  setter.SetTarget(target);
  target.SetPosition({150, 0});
  step();
  EXPECT_EQ(agent.Destination(), (Vec2{150, 0}));
}

}  // namespace
}  // namespace wuguan
