/*
 * Checks that a pressed ButtonItem with sinking on maps its points as a QML Scale about its bottom
 * middle would. The first test builds that Scale as a reference item and compares the four corners
 * of both; the second checks worked numbers while press, size and the sinking switch change.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "engine/ui/TouchItem.h"

namespace wuguan {
namespace {

// The same scale written out in a template, as buttons once carried it.
std::unique_ptr<QQuickItem> Scaled(QQmlEngine& engine, bool pressed) {
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nItem { id: item; property bool pressed: ") +
                        (pressed ? "true" : "false") +
                        "\n transform: Scale { origin { x: item.width / 2; y: item.height }\n"
                        " xScale: item.pressed ? 0.96 : 1; yScale: item.pressed ? 0.93 : 1 } }",
                    QUrl());
  std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
  EXPECT_TRUE(item) << component.errorString().toStdString();
  return item;
}

TEST(Sink, AButtonSinksExactlyAsAScaleAboutItsBottomMiddleWouldMoveIt) {
  QQmlEngine engine;
  for (const bool pressed : {false, true}) {
    const auto reference = Scaled(engine, pressed);
    ASSERT_TRUE(reference);
    ButtonItem button;
    button.SetSinks(true);
    for (QQuickItem* item : {reference.get(), static_cast<QQuickItem*>(&button)}) {
      // Both items get the same fractional geometry, so a rounded origin or offset in the button
      // would show as a mismatch.
      item->setPosition({0.1, 13.7});
      item->setSize({80.3, 75.9});
    }
    button.setProperty("pressed", pressed);
    for (const QPointF corner : {QPointF(0, 0), QPointF(80.3, 0), QPointF(0, 75.9), QPointF(80.3, 75.9)}) {
      EXPECT_EQ(button.mapToScene(corner), reference->mapToScene(corner)) << pressed;
    }
  }
}

TEST(Sink, ItFollowsThePressAndTheSizeAndCanBeTakenOff) {
  ButtonItem button;
  button.setSize({100, 50});
  button.SetSinks(true);
  EXPECT_EQ(button.mapToScene({0, 0}), QPointF(0, 0));
  button.setProperty("pressed", true);
  // Width shrinks to 0.96 about x = 50, so the left edge moves 50 * 0.04 = 2; height shrinks to
  // 0.93 about y = 50, so the top drops 50 * 0.07 = 3.5.
  EXPECT_EQ(button.mapToScene({0, 0}), QPointF(2, 3.5));
  button.setSize({50, 100});
  // The button is still pressed, so the resize alone must move the origin to (25, 100): 25 * 0.04
  // = 1 and 100 * 0.07 = 7.
  EXPECT_EQ(button.mapToScene({0, 0}), QPointF(1, 7));
  button.SetSinks(false);
  EXPECT_EQ(button.mapToScene({0, 0}), QPointF(0, 0));
}

}  // namespace
}  // namespace wuguan
