#include "engine/ui/PaintedPieces.h"

#include <QPainter>
#include <QSGRendererInterface>
#include <atomic>
#include <optional>

namespace wuguan {
namespace {

// Qt's raster engine hands a drawing of more than about a hundred spans (a row, or the part of a row in one
// rectangle of the clip) to a pool of threads and waits for them. Waking the threads costs more than such a
// drawing, and on a busy machine the wait for a thread's turn can cost the frame, so every larger drawing
// is painted in groups of fewer spans, all on this thread.
constexpr int kSpansInOneGo = 80;

// The rows of `rect`, in bands of no more spans than that.
template <class Visit>
void ForEachBand(const QRect& rect, Visit visit) {
  for (int top = rect.top(); top <= rect.bottom(); top += kSpansInOneGo)
    visit(QRect(rect.left(), top, rect.width(), std::min(kSpansInOneGo, rect.bottom() + 1 - top)));
}

// Copies the pixels of `picture` from `source` to the window at `onScreen`, which has the same size, inside
// `clip` when there is one. A copy of a tall rectangle is as many spans as it has rows.
void Copy(QPainter& painter, const QImage& picture, const QRect& source, const QRect& onScreen,
          const std::optional<QRegion>& clip) {
  painter.resetTransform();
  painter.setClipping(false);
  const QPoint toSource = source.topLeft() - onScreen.topLeft();
  for (const QRect& rect : clip ? *clip& onScreen : QRegion(onScreen)) {
    ForEachBand(rect, [&](const QRect& band) {
      painter.drawImage(band.topLeft(), picture, band.translated(toSource));
    });
  }
}

// The rows of the clip's rectangles: the spans of a drawing that covers them.
int Spans(const QRegion& region) {
  int spans = 0;
  for (const QRect& rect : region) spans += rect.height();
  return spans;
}

// From a node's coordinates to the window's: the transforms of every node above it.
QTransform ToWindow(const QSGNode* node) {
  QTransform toWindow;
  for (; node; node = node->parent()) {
    if (node->type() == QSGNode::TransformNodeType)
      toWindow *= static_cast<const QSGTransformNode*>(node)->matrix().toTransform();
  }
  return toWindow;
}

// What the clipping nodes above `node` let through, in the window's pixels; nothing without them. The
// software renderer leaves a painted node to keep inside a rectangular clip itself.
std::optional<QRegion> ClipsAbove(const QSGNode* node) {
  std::optional<QRegion> clip;
  for (const QSGNode* above = node->parent(); above; above = above->parent()) {
    if (above->type() != QSGNode::ClipNodeType) continue;
    const auto* clipping = static_cast<const QSGClipNode*>(above);
    const QRegion rect(ToWindow(clipping).mapRect(clipping->clipRect()).toAlignedRect());
    clip = clip ? *clip & rect : rect;
  }
  return clip;
}

// Whether a piece covers whole pixels of its picture one for one, with no scaling, turning or smoothing.
bool DrawnAtOwnSize(const PaintedPieces::Piece& piece, const QTransform& toPixels) {
  constexpr qreal kNear = 1e-6;
  const QRectF source = piece.source.isEmpty() ? QRectF(piece.picture->rect()) : piece.source;
  return toPixels.type() <= QTransform::TxTranslate && source == QRectF(source.toRect()) &&
         std::abs(piece.box.width() - source.width()) < kNear &&
         std::abs(piece.box.height() - source.height()) < kNear;
}

bool Whole(qreal length) { return std::abs(length - std::round(length)) < 1e-6; }

QSize SourceSize(const PaintedPieces::Piece& piece) {
  return piece.source.isEmpty() ? piece.picture->size() : piece.source.size().toSize();
}

bool IntegerSource(const PaintedPieces::Piece& piece) {
  return piece.source.isEmpty() || piece.source == QRectF(piece.source.toRect());
}

// Larger pictures that stay are rare, and would cost their size again.
constexpr qint64 kMostSettledPixels = 256 * 256;
// What all nodes keep of pictures painted once, together. Nodes of hidden screens keep theirs, so without a
// cap every screen ever opened would hold its share; the hall, drawn first and most, fills most of this.
constexpr qint64 kMostSettledBytes = 2 * 1024 * 1024;
std::atomic<qint64> settledBytes = 0;

qint64 BytesOf(const std::shared_ptr<const QImage>& painted) { return painted ? painted->sizeInBytes() : 0; }

// Smoothing reads a turned or scaled picture down and across its rows at once, which the processor does not
// foresee, so each line of memory it reaches costs a wait; and on a busy machine other programs push the
// pictures out of the cache between two frames. Asked for together before a node paints, those lines come
// in side by side. Past a node's share of the cache, the first would be gone before it is used.
constexpr qint64 kMostPrefetched = 256 * 1024;

// Asks for the lines of memory that hold `rect` of `picture`, while `budget` lasts: to read them, or to
// write them too.
template <int kToWrite>
void Prefetch(const QImage& picture, const QRect& rect, qint64& budget) {
  constexpr int kLine = 64, kBytesAPixel = 4;
  const QRect within = rect & picture.rect();
  if (within.isEmpty() || picture.depth() != kBytesAPixel * 8) return;
  const qsizetype line = picture.bytesPerLine();
  const int bytes = within.width() * kBytesAPixel;
  const uchar* row = picture.constBits() + within.top() * line + within.left() * kBytesAPixel;
  for (int y = within.top(); y <= within.bottom() && budget > 0; ++y, row += line, budget -= bytes) {
    for (int x = 0; x < bytes; x += kLine) __builtin_prefetch(row + x, kToWrite);
    __builtin_prefetch(row + bytes - 1, kToWrite);
  }
}

void DrawWhole(QPainter& painter, const PaintedPieces::Piece& piece) {
  if (piece.source.isEmpty()) {
    painter.drawImage(piece.box, *piece.picture);
  } else {
    painter.drawImage(piece.box, *piece.picture, piece.source);
  }
}

}  // namespace

PaintedPieces::Piece PaintedPieces::Piece::Narrowed(const QRect& part) const {
  const QRectF from = source.isEmpty() ? QRectF(picture->rect()) : source;
  if (QRectF(part) == from) return *this;
  const qreal across = box.width() / from.width(), down = box.height() / from.height();
  Piece narrowed = *this;
  narrowed.box = QRectF(box.x() + (part.x() - from.x()) * across, box.y() + (part.y() - from.y()) * down,
                        part.width() * across, part.height() * down);
  narrowed.source = part;
  return narrowed;
}

void PaintedPieces::Update(std::vector<Piece> pieces, const QRectF& bounds) {
  if (pieces == pieces_ && bounds == bounds_) return;
  // What was made for a piece holds for as long as the piece stays as it was.
  shrunk_.resize(pieces.size());
  for (std::size_t i = pieces.size(); i < settled_.size(); ++i) Forget(settled_[i]);
  settled_.resize(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i < pieces_.size() && pieces[i] == pieces_[i]) continue;
    shrunk_[i] = {};
    Forget(settled_[i]);
  }
  pieces_ = std::move(pieces);
  bounds_ = bounds;
  markDirty(DirtyMaterial);
}

const PaintedPieces::Settled* PaintedPieces::SettledAt(std::size_t piece, const QTransform& toPixels) {
  Settled& settled = settled_[piece];
  if (settled.toPixels == toPixels && settled.painted) return &settled;
  // Its first frame in a place is drawn as usual, since most of what moves goes on moving.
  const bool stayed = settled.toPixels == toPixels;
  Forget(settled);
  settled.toPixels = toPixels;
  if (!stayed) return nullptr;
  const Piece& from = pieces_[piece];
  const QRect area = toPixels.mapRect(from.box).toAlignedRect();
  const qint64 pixels = static_cast<qint64>(area.width()) * area.height();
  if (pixels > kMostSettledPixels) return nullptr;
  constexpr qint64 kBytesAPixel = 4;
  if (settledBytes.fetch_add(pixels * kBytesAPixel) + pixels * kBytesAPixel > kMostSettledBytes) {
    settledBytes -= pixels * kBytesAPixel;
    return nullptr;
  }
  QImage painted(area.size(), QImage::Format_ARGB32_Premultiplied);
  painted.fill(Qt::transparent);
  QPainter painter(&painted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  ForEachBand(painted.rect(), [&](const QRect& band) {
    painter.resetTransform();
    painter.setClipRect(band);
    painter.setTransform(toPixels * QTransform::fromTranslate(-area.x(), -area.y()));
    DrawWhole(painter, from);
  });
  painter.end();
  // The count above was of the pixels; a picture's rows may be padded.
  settledBytes += painted.sizeInBytes() - pixels * kBytesAPixel;
  settled = {toPixels, area.topLeft(), std::make_shared<const QImage>(std::move(painted))};
  return &settled;
}

void PaintedPieces::Forget(Settled& settled) {
  settledBytes -= BytesOf(settled.painted);
  settled = {};
}

PaintedPieces::~PaintedPieces() {
  for (Settled& settled : settled_) Forget(settled);
}

const QImage* PaintedPieces::ShrunkTo(std::size_t piece, const QSize& size) {
  Shrunk& shrunk = shrunk_[piece];
  if (shrunk.size != size) {
    const Piece& from = pieces_[piece];
    const QImage whole = from.source.isEmpty() ? *from.picture : from.picture->copy(from.source.toRect());
    shrunk = {size, std::make_shared<const QImage>(
                        whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))};
  }
  return shrunk.picture.get();
}

void PaintedPieces::render(const RenderState* state) {
  auto* painter = static_cast<QPainter*>(
      window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
  if (!painter) return;
  std::optional<QRegion> clip = ClipsAbove(this);
  if (const QRegion* given = state->clipRegion(); given && !given->isEmpty())
    clip = clip ? *clip & *given : *given;
  // The renderer clips the nodes that come after with the same painter.
  painter->save();
  Paint(*painter, matrix()->toTransform(), inheritedOpacity(), clip);
  painter->restore();
}

void PaintedPieces::Paint(QPainter& painter, const QTransform& toScreen, qreal opacity,
                          const std::optional<QRegion>& clip) {
  // Qt's raster engine may go on painting unclipped where a clip region replaces one that was switched off,
  // so the clip is switched on first. The clip is in the painter's own coordinates, so it goes before any
  // transform.
  const auto clipTo = [&](const QRegion& region) {
    painter.resetTransform();
    painter.setClipping(true);
    painter.setClipRegion(region, Qt::ReplaceClip);
  };
  painter.resetTransform();
  if (clip) clipTo(*clip);
  // As the renderer draws any other picture.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto draw = [&](const Piece& piece) { DrawWhole(painter, piece); };
  // The pictures that will be smoothed, and the window's pixels that they will be laid over.
  qint64 budget = kMostPrefetched;
  const QImage* window = painter.device() && painter.device()->devType() == QInternal::Image &&
                                 painter.deviceTransform().isIdentity()
                             ? static_cast<const QImage*>(painter.device())
                             : nullptr;
  for (std::size_t i = 0; i < pieces_.size() && budget > 0; ++i) {
    const Piece& piece = pieces_[i];
    const QTransform toPixels = piece.toItem * toScreen;
    const QRect area = toPixels.mapRect(piece.box).toAlignedRect();
    const bool copied = DrawnAtOwnSize(piece, toPixels) || shrunk_[i].picture ||
                        (settled_[i].painted && settled_[i].toPixels == toPixels);
    if (copied || (clip && !clip->intersects(area))) continue;
    Prefetch<0>(*piece.picture, piece.source.isEmpty() ? piece.picture->rect() : piece.source.toRect(),
                budget);
    if (window) Prefetch<1>(*window, clip ? clip->boundingRect() & area : area, budget);
  }
  for (const Piece& piece : pieces_) {
    const QTransform toPixels = piece.toItem * toScreen;
    const QRect area = toPixels.mapRect(piece.box).toAlignedRect();
    painter.setOpacity(opacity * piece.opacity);
    const QRegion shown = clip ? *clip & area : QRegion(area);
    // A piece that lies wholly in a part of the window that stays as it was.
    if (shown.isEmpty()) continue;
    if (DrawnAtOwnSize(piece, toPixels)) {
      // As a backdrop is: straight to the window, a rectangle of the clip at a time, which is a plain copy
      // where the picture is opaque.
      const QRect source = piece.source.isEmpty() ? piece.picture->rect() : piece.source.toRect();
      const QPointF at = toPixels.map(piece.box.topLeft());
      Copy(painter, *piece.picture, source, QRect(QPoint(qRound(at.x()), qRound(at.y())), source.size()),
           clip);
      if (clip) clipTo(*clip);
      continue;
    }
    if (const QRectF mapped = toPixels.mapRect(piece.box);
        toPixels.type() <= QTransform::TxScale && toPixels.m11() > 0 && toPixels.m22() > 0 &&
        IntegerSource(piece) && Whole(mapped.width()) && Whole(mapped.height()) &&
        mapped.width() < SourceSize(piece).width() && mapped.height() < SourceSize(piece).height()) {
      const QRect onScreen(QPoint(qRound(mapped.x()), qRound(mapped.y())), mapped.size().toSize());
      const QImage* picture = ShrunkTo(static_cast<std::size_t>(&piece - pieces_.data()), onScreen.size());
      Copy(painter, *picture, picture->rect(), onScreen, clip);
      if (clip) clipTo(*clip);
      continue;
    }
    if (toPixels.type() <= QTransform::TxRotate) {
      if (const Settled* settled = SettledAt(static_cast<std::size_t>(&piece - pieces_.data()), toPixels)) {
        Copy(painter, *settled->painted, settled->painted->rect(),
             QRect(settled->at, settled->painted->size()), clip);
        if (clip) clipTo(*clip);
        continue;
      }
    }
    if (Spans(shown) <= kSpansInOneGo) {
      painter.setTransform(toPixels);
      draw(piece);
      continue;
    }
    QRegion group;
    int spans = 0;
    const auto paintGroup = [&] {
      clipTo(group);
      painter.setTransform(toPixels);
      draw(piece);
      group = {};
      spans = 0;
    };
    for (const QRect& rect : shown) {
      ForEachBand(rect, [&](const QRect& band) {
        if (spans + band.height() > kSpansInOneGo) paintGroup();
        group += band;
        spans += band.height();
      });
    }
    if (spans > 0) paintGroup();
    if (clip) {
      clipTo(*clip);
    } else {
      painter.resetTransform();
      painter.setClipping(false);
    }
  }
}

}  // namespace wuguan
