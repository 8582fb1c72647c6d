/*
 * Makes colours from text through Qt's colour parser, or from the theme of the window that holds
 * the stage's root.
 */
#include "engine/scene/Color.h"

#include "engine/scene/NodeState.h"
#include "engine/scene/Stage.h"
#include "engine/scene/StageWindow.h"

namespace wuguan {

std::optional<Color> Color::Parse(std::string_view text) {
  // Qt also takes SVG colour names, so "red" parses without a #.
  const QColor color = QColor::fromString(ToQt(text));
  if (!color.isValid()) return std::nullopt;
  return FromQt(color);
}

Color Color::Themed(std::string_view name) {
  const QVariant value = StageWindow::Of(*Stage::Current().Root().Item()).templates.ThemeValue(name);
  if (!value.isValid()) Log::Fault("主题缺少颜色{}", name);
  return FromQt(value.value<QColor>());
}

}  // namespace wuguan
