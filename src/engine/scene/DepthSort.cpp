#include "engine/scene/DepthSort.h"

#include <QQuickItem>
#include <algorithm>
#include <limits>

namespace wuguan {
namespace {

qreal Bottom(const QQuickItem* item) { return item->y() + item->height(); }

// Each bottom read once: the walkers are checked every step and seldom change places.
bool InOrder(const QList<QQuickItem*>& children) {
  qreal previous = -std::numeric_limits<qreal>::infinity();
  for (const QQuickItem* child : children) {
    const qreal bottom = Bottom(child);
    if (bottom < previous) return false;
    previous = bottom;
  }
  return true;
}

}  // namespace

void SortByDepth(const Node& parent) {
  if (!parent.Item()) return;
  const QList<QQuickItem*> children = parent.Item()->childItems();
  if (InOrder(children)) return;

  // An insertion sort, because whatever is restacked has to be drawn again, and few change places at a time.
  struct Placed {
    qreal bottom;
    QQuickItem* item;
  };
  std::vector<Placed> sorted;
  sorted.reserve(children.size());
  for (QQuickItem* child : children) {
    const qreal bottom = Bottom(child);
    const auto place = std::ranges::upper_bound(sorted, bottom, {}, &Placed::bottom);
    if (place != sorted.end()) child->stackBefore(place->item);
    sorted.insert(place, {bottom, child});
  }
}

}  // namespace wuguan
