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

}  // namespace
}  // namespace wuguan
