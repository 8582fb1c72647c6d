#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <memory>
#include <optional>
#include <vector>

namespace wuguan {

// Pictures that one node paints itself under the software renderer: the pieces of a figure, or the slices of
// a sprite. That renderer tracks a changed region for every node it draws, at a cost that grows with their
// number, so a figure is cheaper as one node than as one for each piece.
class PaintedPieces : public QSGRenderNode {
 public:
  struct Piece {
    std::shared_ptr<const QImage> picture;
    QTransform toItem;
    QRectF box;
    // In the picture's pixels; empty for the whole picture.
    QRectF source;
    qreal opacity = 1;

    // The same piece drawing only `part` of its source, which is what it paints when the rest is clear.
    Piece Narrowed(const QRect& part) const;

    bool operator==(const Piece& other) const = default;
  };

  explicit PaintedPieces(QQuickWindow& window) : window_(window) {}
  ~PaintedPieces() override;

  // A node that keeps its pieces and bounds leaves its part of the window as it was.
  void Update(std::vector<Piece> pieces, const QRectF& bounds);

  void render(const RenderState* state) override;
  // Paints the pieces as render does, from the node's coordinates with `toScreen`, keeping inside `clip`
  // when there is one.
  void Paint(QPainter& painter, const QTransform& toScreen, qreal opacity,
             const std::optional<QRegion>& clip);
  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return bounds_; }

 private:
  QQuickWindow& window_;
  // A picture shown smaller than it is, but not turned, is scaled once to the pixels it covers, which keeps
  // smoothing it off every frame.
  struct Shrunk {
    QSize size;
    std::shared_ptr<const QImage> picture;
  };
  const QImage* ShrunkTo(std::size_t piece, const QSize& size);
  // A picture shown scaled or turned that stays where it was from one frame to the next is painted once as
  // it shows there, to the fraction of a pixel, and copied to the window from then on: a figure's pieces
  // that hold still while others move, or a picture that stays.
  struct Settled {
    QTransform toPixels;
    QPoint at;
    // Null until the piece has stayed for a frame.
    std::shared_ptr<const QImage> painted;
  };
  const Settled* SettledAt(std::size_t piece, const QTransform& toPixels);
  static void Forget(Settled& settled);

  std::vector<Piece> pieces_;
  std::vector<Shrunk> shrunk_;
  std::vector<Settled> settled_;
  QRectF bounds_;
};

}  // namespace wuguan
