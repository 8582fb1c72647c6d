#include <gmock/gmock.h>

#include <QQuickItem>

#include "engine/scene/DepthSort.h"
#include "engine/scene/NodeState.h"
#include "support/TestStage.h"

namespace wuguan {
namespace {

struct Restacking {
  // The bottom edges of the children, by their names, in the order in which they stand at first.
  std::vector<std::pair<std::string, qreal>> bottoms;
  std::string expected;
};

std::string Order(const QQuickItem& parent) {
  std::string names;
  for (const QQuickItem* child : parent.childItems()) names += child->objectName().toStdString();
  return names;
}

TEST(DepthSort, TheLowerTheBottomTheFurtherInFrontAndLevelOnesKeepTheirOrder) {
  const Restacking cases[] = {
      {{{"a", 10}, {"b", 20}, {"c", 30}}, "abc"},
      {{{"a", 40}, {"b", 20}, {"c", 30}, {"d", 35}}, "bcda"},
      {{{"a", 10}, {"b", 20}, {"c", 30}, {"d", 5}}, "dabc"},
      {{{"a", 40}, {"b", 30}, {"c", 20}, {"d", 10}}, "dcba"},
      {{{"a", 20}, {"b", 10}, {"c", 20}, {"d", 10}}, "bdac"},
      {{{"a", 30}, {"b", 10}, {"c", 50}, {"d", 20}, {"e", 40}, {"f", 0}}, "fbdaec"},
      {{{"a", 10}, {"b", 20}, {"c", 10}}, "acb"},
      {{{"a", 30}, {"b", 10}, {"c", 20}, {"d", 30}, {"e", 40}}, "bcade"},
      {{{"a", 10}, {"b", 50}, {"c", 20}, {"d", 30}, {"e", 50}}, "acdbe"},
  };
  TestStage test;
  for (const Restacking& restacking : cases) {
    QQuickItem parent(test.stage.Root().Item());
    for (const auto& [name, bottom] : restacking.bottoms) {
      auto* child = new QQuickItem(&parent);
      child->setParentItem(&parent);
      child->setObjectName(QString::fromStdString(name));
      child->setHeight(4);
      child->setY(bottom - 4);
    }
    SortByDepth(NodeOf(&parent));
    EXPECT_EQ(Order(parent), restacking.expected);
  }
}

// Walkers go on moving between two frames, and others come and go, while the order is checked every step.
TEST(DepthSort, WalkersThatMoveWithoutBeingDrawnStayInOrderAsOthersComeAndGo) {
  TestStage test;
  QQuickItem parent(test.stage.Root().Item());
  std::vector<Node> walkers;
  const auto add = [&] {
    auto* child = new QQuickItem(&parent);
    child->setParentItem(&parent);
    child->setHeight(4);
    walkers.push_back(NodeOf(child));
  };
  for (int i = 0; i < 6; ++i) add();
  unsigned seed = 7;
  const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
  for (int step = 1; step <= 300; ++step) {
    for (const Node& walker : walkers) walker.SetY(static_cast<float>(next() % 100));
    if (step % 40 == 0) add();
    if (step % 70 == 0) {
      delete walkers.front().Item();
      walkers.erase(walkers.begin());
    }
    SortByDepth(NodeOf(&parent));
    // Those further up stand further back.
    const std::vector<Node> stacked = NodeOf(&parent).Children();
    ASSERT_EQ(stacked.size(), walkers.size());
    for (std::size_t i = 1; i < stacked.size(); ++i) {
      ASSERT_GE(stacked[i - 1].Position().y, stacked[i].Position().y) << "step " << step;
    }
  }
  // Drawing puts them where they were last put.
  test.stage.Present();
  for (const Node& walker : walkers) EXPECT_EQ(walker.Item()->y(), -walker.Position().y - 2);
}

}  // namespace
}  // namespace wuguan
