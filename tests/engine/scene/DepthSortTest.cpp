#include <gmock/gmock.h>

#include <QQuickItem>

#include "engine/scene/DepthSort.h"
#include "engine/scene/NodeState.h"
#include "engine/ui/TouchItem.h"
#include "support/TestStage.h"

namespace wuguan {
namespace {

struct Restacking {
  // The bottom edges of the children, by their names, in the order in which they stand at first.
  std::vector<std::pair<std::string, qreal>> bottoms;
  std::string expected;
};

std::string Order(QQuickItem& parent) {
  std::string names;
  for (const Node& child : NodeOf(&parent).Children()) names += child.Name();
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

// Qt hears of a new order only when it is needed, and a touch must find the one in front all the same, as
// must a child that comes or goes before then.
TEST(DepthSort, ANewOrderIsInPlaceForTouchesDrawingAndChildrenThatComeOrGo) {
  TestStage test;
  QQuickItem parent(test.stage.Root().Item());
  parent.setParentItem(test.stage.Root().Item());
  parent.setSize({100, 100});
  const auto add = [&](const char* name, qreal y) {
    auto* child = new TouchItem(&parent);
    child->setParentItem(&parent);
    child->setObjectName(name);
    child->setSize({100, 40});
    child->setY(y);
    return child;
  };
  add("a", 10);
  QQuickItem* b = add("b", 0);
  // Where both stand, and a stands lower.
  const Vec2 overlap = NodeOf(&parent).ToWorld({0, 25});
  ASSERT_EQ(test.stage.HitTest(overlap).Name(), "b");
  SortByDepth(NodeOf(&parent));
  EXPECT_EQ(test.stage.HitTest(overlap).Name(), "a");

  // Those that come stand in front of those sorted before them, and those that go leave the others' order.
  b->setY(20);
  SortByDepth(NodeOf(&parent));
  add("c", 0);
  EXPECT_EQ(Order(parent), "abc");
  b->setY(0);
  SortByDepth(NodeOf(&parent));
  add("d", 60);
  delete b;
  EXPECT_EQ(Order(parent), "cad");
  SortByDepth(NodeOf(&parent));
  EXPECT_EQ(Order(parent), "cad");

  // Drawing takes the order as it stands.
  NodeOf(&parent).Child(0).SetY(-100);
  SortByDepth(NodeOf(&parent));
  test.stage.Present();
  std::string drawn;
  for (const QQuickItem* child : parent.childItems()) drawn += child->objectName().toStdString();
  EXPECT_EQ(drawn, "adc");

  // While an order waits, a node that moves in from elsewhere and one that goes leave it as it is.
  QQuickItem* c = parent.childItems().back();
  parent.childItems().at(1)->setY(-50);
  SortByDepth(NodeOf(&parent));
  auto* e = new TouchItem(test.stage.Root().Item());
  e->setParentItem(test.stage.Root().Item());
  e->setObjectName("e");
  NodeOf(e).SetParent(NodeOf(&parent));
  delete c;
  EXPECT_EQ(Order(parent), "dae");
}

}  // namespace
}  // namespace wuguan
