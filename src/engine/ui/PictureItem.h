#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/ui/Sprite.h"

namespace wuguan {

// Shows a sprite, at its own size unless it is given another. A nine-slice sprite stretches to the item's
// box; any other follows `mode`.
class PictureItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString sprite READ SpriteName WRITE SetSpriteName NOTIFY changed)
  Q_PROPERTY(QString row MEMBER row_)
  Q_PROPERTY(Mode mode MEMBER mode_ NOTIFY changed)
  Q_PROPERTY(bool grey MEMBER grey_ NOTIFY changed)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)

 public:
  enum Mode { Fit, Cover, Stretch };
  Q_ENUM(Mode)

  PictureItem();

  const Sprite* CurrentSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  QString SpriteName() const;
  void SetSpriteName(const QString& name);

 signals:
  void changed();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  const Sprite* sprite_ = nullptr;
  QString row_;
  Mode mode_ = Fit;
  bool grey_ = false;
  QColor tint_ = Qt::white;
};

}  // namespace wuguan
