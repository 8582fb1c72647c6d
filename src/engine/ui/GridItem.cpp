/*
 * Lays out the visible children in equal cells during Qt's polish step. Changes to properties,
 * width or children only ask for a polish, so several of them before a frame cost one pass.
 */
#include "engine/ui/GridItem.h"

namespace wuguan {

GridItem::GridItem() {
  connect(this, &GridItem::changed, this, &QQuickItem::polish);
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
  connect(this, &QQuickItem::visibleChildrenChanged, this, &QQuickItem::polish);
}

void GridItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  polish();
}

void GridItem::updatePolish() {
  if (!arranges || !isVisible()) return;
  QList<QQuickItem*> cells = childItems();
  cells.removeIf([](const QQuickItem* cell) { return !cell->isVisible(); });
  const int count = static_cast<int>(cells.size());
  const qreal stepX = cellWidth + columnSpacing;
  const qreal stepY = cellHeight + rowSpacing;

  const bool byColumn = rows > 0;
  // One spacing is added because the last column needs none after it: a width of 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3.
  const int fitting = static_cast<int>((width() - leftPadding + columnSpacing) / std::max(stepX, 1.0));
  const int perLine = byColumn ? rows : columns > 0 ? columns : std::max(fitting, 1);
  const int lines = (count + perLine - 1) / perLine;
  setImplicitSize(
      std::max(0.0, leftPadding + (byColumn ? lines : perLine) * stepX - columnSpacing),
      std::max(0.0, topPadding + (byColumn ? perLine : lines) * stepY - rowSpacing + bottomPadding));

  for (int i = 0; i < count; ++i) {
    const int line = i / perLine;
    const int place = i % perLine;
    // With 7 cells, 3 to a line, the last line holds 1, which lands in the middle when centred and
    // in the first column otherwise.
    const int inLine = centred ? std::min(perLine, count - line * perLine) : perLine;
    const qreal x = byColumn ? line * stepX + cellWidth / 2
                             : (width() - leftPadding) / 2 + (place - (inLine - 1) / 2.0) * stepX;
    const qreal y = (byColumn ? place : line) * stepY + cellHeight / 2;
    cells[i]->setPosition({leftPadding + x - cells[i]->width() / 2, topPadding + y - cells[i]->height() / 2});
  }
}

}  // namespace wuguan
