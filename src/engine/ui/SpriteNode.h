#pragma once

#include <QQuickItem>
#include <QSGNode>
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

class QSGTexture;

namespace wuguan {

// Draws one sprite in the scene graph, in nine pieces when it has margins. It is a transform node because
// the software renderer forgets where a plain node is when only its children change.
class SpriteNode : public QSGTransformNode {
 public:
  // Shows the sprite of `item` in `box`, or nothing when it is null.
  void Show(const QQuickItem& item, const Sprite* sprite, const QRectF& box, bool grey, const QColor& tint);

  struct Slice {
    QRectF target, source;
  };
  // Where the pieces of a sprite whose pixels are `pixels` go when it fills `box`: the nine of a nine-slice
  // sprite that are not empty, or the whole.
  static std::vector<Slice> Slices(const Sprite& sprite, const QRectF& box, const QSizeF& pixels);

 private:
  std::shared_ptr<QSGTexture> texture_;
  QRectF box_;
};

}  // namespace wuguan
