/*
 * Holds one painted picture strongly and another only weakly, so the second lives on only if
 * something else keeps it. Trim must leave it alive, DropIdle must free it, and the held picture
 * must come back as the same object.
 */
#include <gmock/gmock.h>

#include <QQuickWindow>

#include "engine/ui/TextureCache.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

TEST(TextureCache, APlayedGameKeepsSomePicturesThatNothingShowsAndAReleaseNone) {
  TestRun run;
  QQuickWindow window;
  TextureCache textures(window);
  const auto paint = [&](std::string_view name) {
    return textures.Picture(*Sprite::Find(name), false, Qt::white).picture;
  };
  const std::shared_ptr<const QImage> shown = paint("ui_cell");
  const std::weak_ptr<const QImage> idle = paint("ui_plus");

  textures.Trim();
  EXPECT_FALSE(idle.expired());
  textures.DropIdle();
  EXPECT_TRUE(idle.expired());
  EXPECT_EQ(paint("ui_cell"), shown);
}

}  // namespace
}  // namespace wuguan
