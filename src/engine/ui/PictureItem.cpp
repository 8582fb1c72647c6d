/*
 * Changes of sprite, mode, colouring, size or visibility lead to QQuickItem::update, after which
 * Qt calls updatePaintNode. That fits a box to the item and fills a SpriteNode, or a PaintedPieces
 * under the software renderer. Both draw pixels from the window's texture cache, laid out by
 * SpriteNode::Slices.
 */
#include "engine/ui/PictureItem.h"

#include <QSGRendererInterface>

#include "engine/scene/StageWindow.h"
#include "engine/system/Log.h"
#include "engine/system/QtText.h"
#include "engine/ui/PaintedPieces.h"
#include "engine/ui/SpriteNode.h"

namespace wuguan {

PictureItem::PictureItem() {
  // Without this flag Qt would not call updatePaintNode.
  setFlag(ItemHasContents);
  connect(this, &PictureItem::changed, this, &QQuickItem::update);
  for (const auto signal :
       {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    connect(this, signal, this, &QQuickItem::update);
  }
}

void PictureItem::SetSprite(const Sprite* sprite) {
  if (std::exchange(sprite_, sprite) == sprite) return;
  // A null sprite leaves the last implicit size in place.
  if (sprite) setImplicitSize(sprite->size.x, sprite->size.y);
  emit changed();
}

QString PictureItem::SpriteName() const { return sprite_ ? ToQt(sprite_->name) : QString(); }

void PictureItem::SetSpriteName(const QString& name) {
  SetSprite(Sprite::Find(name.toStdString()));
  if (!sprite_ && !name.isEmpty()) Log::Fault("缺少图片{}", name.toStdString());
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // A hidden picture lets go of its pixels.
  if (!sprite_ || !isVisible()) {
    delete old;
    return nullptr;
  }
  QRectF box(QPointF(), size());
  // A sprite of 100 by 50 in an item of 200 by 200 gets a box of 200 by 100 at y 50 for Fit, and
  // one of 400 by 200 at x -100 for Cover, which reaches past the item.
  if (mode_ != Stretch && !sprite_->Sliced()) {
    const auto aspect = mode_ == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    box.setSize(QSizeF(sprite_->size.x, sprite_->size.y).scaled(size(), aspect));
    box.moveCenter({width() / 2, height() / 2});
  }
  // The casts of `old` are unchecked: they rely on an item meeting the same kind of renderer on
  // every call.
  if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
    auto* node = old ? static_cast<SpriteNode*>(old) : new SpriteNode;
    node->Show(*this, sprite_, box, grey_, tint_);
    return node;
  }
  // Without a graphics card the picture paints itself, as a figure does.
  auto* node = old ? static_cast<PaintedPieces*>(old) : new PaintedPieces(*window());
  auto picture = StageWindow::Of(*this).textures.Picture(*sprite_, grey_, tint_).picture;
  std::vector<PaintedPieces::Piece> pieces;
  // With no picture the node stays and is given an empty list.
  if (picture) {
    for (const SpriteNode::Slice& slice : SpriteNode::Slices(*sprite_, box, picture->size()))
      pieces.push_back({picture, {}, slice.target, slice.source, 1});
  }
  // A pixel round it for the smoothing of the edges.
  node->Update(std::move(pieces), box.adjusted(-1, -1, 1, 1));
  return node;
}

}  // namespace wuguan
