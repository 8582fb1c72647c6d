#include "engine/ui/Label.h"

#include "engine/scene/NodeState.h"
#include "engine/system/Text.h"

namespace wuguan {

std::string Label::GetText() const { return Read(*this, "text").toString().toStdString(); }

void Label::SetText(std::string_view text) const { Write(*this, "text", ToQt(text)); }

Color Label::GetColor() const { return FromQt(Read(*this, "color").value<QColor>()); }

void Label::SetColor(Color color) const { Write(*this, "color", ToQt(color)); }

bool Label::Rich() const { return Read(*this, "rich").toBool(); }

std::string Label::Escape(std::string_view text) { return ToQt(text).toHtmlEscaped().toStdString(); }

Tween Label::TypeOut(std::string text, float seconds) const {
  std::vector<std::size_t> ends{0};
  for (const std::string_view point : CodePoints(text)) ends.push_back(ends.back() + point.size());
  SetText("");
  return Tween::Count(Life(), 0, static_cast<int>(ends.size()) - 1, seconds,
                      [label = *this, text = std::move(text), ends](int count) {
                        label.SetText(std::string_view(text).substr(0, ends[count]));
                      });
}

bool Label::Overflows() const {
  // A line's box is taller than its glyphs.
  constexpr qreal kSlackAcross = 2, kSlackDown = 8;
  QQuickItem* item = Item();
  if (!item || GetText().empty()) return false;
  item->ensurePolished();
  if (item->property("truncated").toBool() ||
      item->property("contentWidth").toReal() > item->width() + kSlackAcross ||
      item->property("contentHeight").toReal() > item->height() + kSlackDown) {
    return true;
  }

  const QQuickItem* box = item->parentItem();
  while (box && (box->width() == 0 || box->inherits("QQuickBasePositioner"))) box = box->parentItem();
  const bool sizesItself = item->width() == item->implicitWidth();
  return box && sizesItself && item->width() > box->width() + kSlackAcross;
}

}  // namespace wuguan
