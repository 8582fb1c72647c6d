/*
 * Builds one image node for each slice of a sprite and rebuilds them when the texture or the box
 * changes. Slices does the geometry alone, without a scene graph, so the software path can use it
 * too.
 */
#include "engine/ui/SpriteNode.h"

#include <QSGImageNode>

#include "engine/scene/StageWindow.h"

namespace wuguan {
namespace {

// The four edges along one axis of a nine-slice. Margins that do not fit shrink together.
std::array<qreal, 4> Cuts(qreal start, qreal length, qreal before, qreal after) {
  // Margins of 30 and 10 in a length of 20 are halved, giving cuts at 0, 15, 15 and 20 and an
  // empty middle.
  const qreal fit = before + after > length ? length / (before + after) : 1;
  return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void SpriteNode::Show(const QQuickItem& item, const Sprite* sprite, const QRectF& box, bool grey,
                      const QColor& tint) {
  StageWindow& window = StageWindow::Of(item);
  const auto texture = sprite ? window.textures.Get(*sprite, grey, tint) : nullptr;
  // Sprite, grey and tint are all part of the cache's key, so comparing the texture covers them.
  if (texture == texture_ && box == box_) return;
  while (QSGNode* piece = firstChild()) delete piece;
  // Image nodes do not own their texture by default; this reference keeps it alive for them and
  // marks it as in use for the cache.
  texture_ = texture;
  box_ = box;
  if (!texture) return;

  for (const Slice& slice : Slices(*sprite, box, texture->textureSize())) {
    QSGImageNode* piece = window.createImageNode();
    piece->setTexture(texture.get());
    piece->setFiltering(QSGTexture::Linear);
    piece->setRect(slice.target);
    piece->setSourceRect(slice.source);
    appendChildNode(piece);
  }
}

std::vector<SpriteNode::Slice> SpriteNode::Slices(const Sprite& sprite, const QRectF& box,
                                                  const QSizeF& pixels) {
  // Margins are in the sprite's units and sources in pixels. A sprite 100 wide with margins of 20
  // and 200 pixels across has source cuts at 0, 40, 160 and 200; in a box 300 wide its target cuts
  // are 0, 20, 280 and 300.
  const qreal density = pixels.width() / sprite.size.x;
  const auto x = Cuts(box.x(), box.width(), sprite.left, sprite.right);
  const auto y = Cuts(box.y(), box.height(), sprite.top, sprite.bottom);
  const auto u = Cuts(0, pixels.width(), sprite.left * density, sprite.right * density);
  const auto v = Cuts(0, pixels.height(), sprite.top * density, sprite.bottom * density);
  std::vector<Slice> slices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const QRectF target(QPointF(x[column], y[row]), QPointF(x[column + 1], y[row + 1]));
      // Without margins the outer rows and columns have no size, which leaves the middle slice as
      // the whole picture.
      if (target.isEmpty()) continue;
      slices.push_back({target, {QPointF(u[column], v[row]), QPointF(u[column + 1], v[row + 1])}});
    }
  }
  return slices;
}

}  // namespace wuguan
