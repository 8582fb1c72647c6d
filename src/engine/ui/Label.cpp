/*
 * Reads, writes and measures a Qt text item through a handle. A change may still be waiting in the
 * item's NodeState, so the text is brought up to date before it is read or replaced. SetText
 * relies on LastLineLength, which wraps the text in a layout of its own, to find a lone last
 * character. Overflows and SeenInk finish the item's pending layout first, then compare the size
 * of the text with the boxes around it.
 */
#include "engine/ui/Label.h"

#include <QFont>
#include <QQuickItem>
#include <QTextLayout>

#include "engine/scene/NodeState.h"
#include "engine/scene/Stage.h"
#include "engine/system/Text.h"
#include "engine/ui/ScrollItem.h"

namespace wuguan {

namespace {

// A label's own change that waits for the window comes before a look at it.
void WriteWaiting(const Label& label) {
  if (NodeState* state = label.Item() ? NodeState::Existing(label.Item()) : nullptr) state->WriteOwn();
}

}  // namespace

std::string Label::GetText() const {
  WriteWaiting(*this);
  return Read(*this, "text").toString().toStdString();
}

void Label::SetText(std::string_view text) const {
  // A text given now replaces one that waits.
  if (NodeState* state = Item() ? NodeState::Existing(Item()) : nullptr) state->WriteOwn();
  Write(*this, "text", ToQt(text));
  // A last line never holds a lone character: then every line gives up a little room, so that one more
  // character comes down to keep it company.
  QQuickItem* item = Item();
  if (!item || Rich() || item->property("wrapMode").toInt() == 0 || item->width() <= 0) return;
  // Padding left by an earlier text has to go first, since LastLineLength takes it off the width
  // and would measure the new text in too little room.
  item->setProperty("rightPadding", 0);
  if (LastLineLength() == 1) {
    constexpr qreal kCharacters = 1.2;
    // A font of 20 pixels gets a padding of 24, a little more than one character as wide as the
    // font is high.
    item->setProperty("rightPadding", item->property("font").value<QFont>().pixelSize() * kCharacters);
  }
}

Color Label::GetColor() const { return FromQt(Read(*this, "color").value<QColor>()); }

void Label::SetColor(Color color) const { Write(*this, "color", ToQt(color)); }

bool Label::Rich() const { return Read(*this, "rich").toBool(); }

std::string Label::Escape(std::string_view text) { return ToQt(text).toHtmlEscaped().toStdString(); }

Tween Label::TypeOut(std::string text, float seconds) const {
  // Holds the byte offset where each code point ends, after a leading 0. "aé" gives 0, 1, 3, so a
  // cut at an entry never splits a UTF-8 sequence.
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
  NodeState::PlaceWaiting();
  item->ensurePolished();
  if (item->property("truncated").toBool() ||
      item->property("contentWidth").toReal() > item->width() + kSlackAcross ||
      item->property("contentHeight").toReal() > item->height() + kSlackDown) {
    return true;
  }

  // Boxes without a width and positioners, which take their size from their children, set no
  // limit, so the search goes on outwards.
  const QQuickItem* box = item->parentItem();
  while (box && (box->width() == 0 || box->inherits("QQuickBasePositioner"))) box = box->parentItem();
  // A label as wide as its implicit width grows with its text, so only the box around it can show
  // that it is too wide. Widths alone are compared: in a box of 100, a label of 102 still passes
  // and one of 103 does not.
  const bool sizesItself = item->width() == item->implicitWidth();
  return box && sizesItself && item->width() > box->width() + kSlackAcross;
}

std::optional<Label::Ink> Label::SeenInk() const {
  // Below this a text has all but faded.
  constexpr qreal kFaint = 0.05;
  // Rounding of the layout.
  constexpr qreal kSlack = 1;
  QQuickItem* item = Item();
  if (!item || !item->isVisible() || GetText().empty()) return std::nullopt;
  LayOutAbove(*item);
  item->ensurePolished();
  qreal opacity = 1;
  // Opacities multiply up the tree, so a label at 0.2 inside a parent at 0.2 is seen at 0.04 and
  // counts as faded out.
  for (const QQuickItem* above = item; above; above = above->parentItem()) opacity *= above->opacity();
  if (opacity < kFaint) return std::nullopt;

  const qreal width = item->width(), height = item->height();
  const qreal inkWidth = std::min(item->property("contentWidth").toReal(), width);
  const qreal inkHeight = std::min(item->property("contentHeight").toReal(), height);
  const int across = item->property("horizontalAlignment").toInt();
  const int down = item->property("verticalAlignment").toInt();
  // In a label 200 wide, letters 80 wide start at 120 when aligned right, at 60 when centred and
  // at 0 otherwise.
  const qreal left = across & Qt::AlignRight     ? width - inkWidth
                     : across & Qt::AlignHCenter ? (width - inkWidth) / 2
                                                 : 0;
  const qreal top = down & Qt::AlignBottom    ? height - inkHeight
                    : down & Qt::AlignVCenter ? (height - inkHeight) / 2
                                              : 0;
  const QRectF letters(left, top, inkWidth, inkHeight);

  const QQuickItem& world = *Stage::Current().Root().Item();
  QRectF seen = item->mapRectToItem(&world, letters);
  bool cut = false;
  const auto within = [](const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
           inner.top() >= outer.top() - kSlack && inner.bottom() <= outer.bottom() + kSlack;
  };
  // Walks outwards and shrinks `seen` at each clipping box, so an outer box is tested only against
  // what the inner ones let through.
  for (const QQuickItem* above = item->parentItem(); above && above != &world; above = above->parentItem()) {
    if (!above->clip()) continue;
    const QRectF box = above->mapRectToItem(&world, {0, 0, above->width(), above->height()});
    if (const auto* scroll = qobject_cast<const ScrollItem*>(above); scroll && scroll->Content()) {
      // Letters outside the viewport can still be scrolled to, so they are measured against the
      // whole content in its own coordinates instead of against the box.
      const QQuickItem& content = *scroll->Content();
      cut |= !within(item->mapRectToItem(&content, letters), {0, 0, content.width(), content.height()});
    } else {
      cut |= !within(seen, box);
    }
    seen &= box;
    // Letters that are hidden completely give no ink at all, even if `cut` is already set.
    if (seen.isEmpty()) return std::nullopt;
  }
  // Qt's y runs downwards, so the bottom left corner becomes the minimum of the Rect and the top
  // right its maximum.
  return Ink{
      {NodeState::FromItemPoint(world, seen.bottomLeft()), NodeState::FromItemPoint(world, seen.topRight())},
      cut};
}

int Label::LastLineLength() const {
  QQuickItem* item = Item();
  if (!item || Rich() || item->property("wrapMode").toInt() == 0) return 0;
  WriteWaiting(*this);
  item->ensurePolished();
  const qreal width =
      item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
  const QString text = item->property("text").toString();
  QTextLayout layout(text, item->property("font").value<QFont>());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0, lastStart = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
    lastStart = line.textStart();
  }
  layout.endLayout();
  // Counting in UCS-4 makes a character outside the basic plane one, not two, and trimmed spaces
  // do not count. A text on a single line gives 0, so SetText does not pad a text of one
  // character.
  return lines > 1 ? static_cast<int>(text.mid(lastStart).trimmed().toUcs4().size()) : 0;
}

std::optional<Rect> Overlap(const Rect& a, const Rect& b, float sliver) {
  const Rect shared{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                    {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
  // Boxes that lie apart give a negative length here and boxes that touch give 0, so both fail
  // even with a sliver of 0. Spans of 0 to 10 and 8 to 20 share 2, which a sliver of 2 still
  // rejects.
  if (shared.max.x - shared.min.x <= sliver || shared.max.y - shared.min.y <= sliver) return std::nullopt;
  return shared;
}

}  // namespace wuguan
