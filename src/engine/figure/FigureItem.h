#pragma once

#include <QColor>
#include <QQuickItem>
#include <functional>

#include "engine/figure/ClipPlayer.h"
#include "engine/system/Signal.h"

namespace wuguan {

class NodeState;

// Draws a cut-out figure standing on the bottom of its box, scaled to fit it. Clips keep time whenever the
// node is active; poses are worked out only for frames that are drawn.
class FigureItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString figure MEMBER figure_ WRITE SetFigure)
  Q_PROPERTY(QString skin MEMBER skinName_ WRITE SetSkin)
  // The clip that loops from the start.
  Q_PROPERTY(QString clipName MEMBER firstClip_)
  Q_PROPERTY(bool mirrored MEMBER mirrored_ NOTIFY changed)
  Q_PROPERTY(bool grey MEMBER grey_ NOTIFY changed)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)

 public:
  FigureItem();

  const FigureData* Data() const { return data_; }
  void SetFigure(const QString& name);
  void SetSkin(const QString& name);
  void Play(std::string_view clip, bool loop, std::optional<float> queuedAfter);

  ClipPlayer player;
  Signal<const ClipPlayer::Notice&> noticed;
  float speed = 1;

 signals:
  void changed();

 protected:
  void componentComplete() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void Advance(float seconds, NodeState& state);
  // Every piece in drawing order, in the current pose, with its transform into the item.
  void ForEachPiece(const std::function<void(const Sprite* sprite, const QTransform& toItem,
                                             const QRectF& box, float opacity)>& visit) const;

  const FigureData* data_ = nullptr;
  const FigureData::Skin* skin_ = nullptr;
  QString figure_, skinName_, firstClip_;
  bool mirrored_ = false;
  bool grey_ = false;
  QColor tint_ = Qt::white;
  Scope frames_;
};

}  // namespace wuguan
