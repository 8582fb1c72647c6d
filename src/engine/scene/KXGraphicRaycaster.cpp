/*
 * Carries out waiting placements and layout, then walks the item tree from the front backwards
 * until an item takes the touch.
 */
#include "engine/scene/KXGraphicRaycaster.h"

#include "engine/scene/NodeState.h"

namespace wuguan {
namespace {

TouchItem* TopmostAt(QQuickItem& item, QPointF scenePoint) {
  if (!item.isVisible()) return nullptr;
  const auto inside = [&] { return item.scale() != 0 && item.contains(item.mapFromScene(scenePoint)); };
  if (item.clip() && !inside()) return nullptr;

  QList<QQuickItem*> children = item.childItems();
  // Qt lists children in stacking order, which the stable sort keeps among equal z, so the walk
  // from the end meets the front child first.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (TouchItem* hit = TopmostAt(**child, scenePoint)) return hit;
  }
  auto* touchable = qobject_cast<TouchItem*>(&item);
  return touchable && touchable->catches && inside() ? touchable : nullptr;
}

}  // namespace

TouchItem* KXGraphicRaycaster::Raycast(Vec2 position) const {
  LayOutBelow(world_);
  const QPointF point = NodeState::ToItemPoint(world_, position);
  return world_.contains(point) ? TopmostAt(world_, world_.mapToScene(point)) : nullptr;
}

}  // namespace wuguan
