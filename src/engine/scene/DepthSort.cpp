#include "engine/scene/DepthSort.h"

#include <QQuickItem>
#include <algorithm>

namespace wuguan {

void SortByDepth(const Node& parent) {
  if (!parent.Item()) return;
  const auto bottom = [](const QQuickItem* item) { return item->y() + item->height(); };
  const QList<QQuickItem*> children = parent.Item()->childItems();
  if (std::ranges::is_sorted(children, {}, bottom)) return;

  // An insertion sort, because whatever is restacked has to be drawn again, and few change places at a time.
  std::vector<QQuickItem*> sorted;
  for (QQuickItem* child : children) {
    const auto place = std::ranges::upper_bound(sorted, bottom(child), {}, bottom);
    if (place != sorted.end()) child->stackBefore(*place);
    sorted.insert(place, child);
  }
}

}  // namespace wuguan
