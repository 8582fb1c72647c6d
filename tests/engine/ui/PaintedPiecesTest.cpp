#include <gmock/gmock.h>

#include <memory>

#include <QPainter>
#include <QQuickWindow>

#include "engine/ui/PaintedPieces.h"
#include "engine/ui/TextureCache.h"

namespace wuguan {
namespace {

QImage Clear(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A clear picture with one outlined, filled oval inked on it, smoothed as drawings are.
std::shared_ptr<const QImage> Oval(QSize size, QRectF oval, qreal outline, QColor fill) {
  QImage drawn = Clear(size);
  {
    QPainter pen(&drawn);
    pen.setRenderHint(QPainter::Antialiasing);
    pen.setPen(QPen(Qt::black, outline));
    pen.setBrush(fill);
    pen.drawEllipse(oval);
  }
  return std::make_shared<const QImage>(drawn);
}

TEST(PaintedPieces, TheInkedPartHoldsEveryPixelThatShowsWithARimForSmoothing) {
  QImage opaque(10, 10, QImage::Format_RGB32);
  opaque.fill(Qt::red);
  QImage dot = Clear({10, 10});
  dot.setPixel(5, 4, qRgba(0, 0, 0, 1));
  QImage corners = Clear({10, 10});
  corners.setPixel(0, 9, qRgba(9, 9, 9, 9));
  corners.setPixel(9, 8, qRgba(9, 9, 9, 9));
  const struct {
    const char* what;
    QImage picture;
    QRect inked;
  } cases[] = {
      {"nothing shows", Clear({10, 10}), {}},
      {"a picture without alpha", opaque, {0, 0, 10, 10}},
      {"one faint pixel", dot, {3, 2, 5, 5}},
      {"pixels on the edges", corners, {0, 6, 10, 4}},
  };
  for (const auto& [what, picture, inked] : cases) EXPECT_EQ(TextureCache::Inked(picture), inked) << what;
}

TEST(PaintedPieces, ANarrowedPieceCoversItsPartOfTheBox) {
  const auto picture = std::make_shared<const QImage>(Clear({40, 20}));
  const PaintedPieces::Piece whole{picture, {}, {-10, -5, 20, 10}, {}, 1};
  const PaintedPieces::Piece narrowed = whole.Narrowed({8, 2, 10, 4});
  EXPECT_EQ(narrowed.box, QRectF(-6, -4, 5, 2));
  EXPECT_EQ(narrowed.source, QRectF(8, 2, 10, 4));
  // A slice narrows within its own part of the picture.
  const PaintedPieces::Piece slice{picture, {}, {0, 0, 10, 10}, {20, 0, 20, 20}, 1};
  EXPECT_EQ(slice.Narrowed({30, 5, 10, 10}).box, QRectF(5, 2.5, 5, 5));
  EXPECT_EQ(whole.Narrowed(picture->rect()), whole);
}

// A piece that is mostly clear paints the same pixels from its inked part as from the whole, at any turn and
// size, smoothed. Only the rounding of the smoothing's weights may differ, on some edge pixels, by a few
// levels; an edge that lost its fade would differ by many.
TEST(PaintedPieces, TheInkedPartPaintsWhatTheWholePicturePaints) {
  const auto picture = Oval({90, 120}, {31.5, 40, 22, 33}, 3, QColor(240, 200, 40));
  const PaintedPieces::Piece whole{picture, {}, {-30, -80, 60, 80}, {}, 1};
  const PaintedPieces::Piece narrowed = whole.Narrowed(TextureCache::Inked(*picture));
  ASSERT_LT(narrowed.box.width() * narrowed.box.height(), whole.box.width() * whole.box.height() / 4);

  const auto paint = [](const PaintedPieces::Piece& piece, const QTransform& toPixels) {
    QImage window(160, 160, QImage::Format_ARGB32_Premultiplied);
    window.fill(QColor(30, 120, 200));
    QPainter painter(&window);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(toPixels);
    painter.drawImage(piece.box, *piece.picture,
                      piece.source.isEmpty() ? QRectF(piece.picture->rect()) : piece.source);
    return window;
  };
  for (const qreal turn : {0.0, 7.5, -33.0, 90.0, 151.0}) {
    for (const qreal scale : {0.4, 2.0 / 3, 1.0, 1.7}) {
      for (const qreal mirror : {1.0, -1.0}) {
        const QTransform toPixels =
            QTransform::fromTranslate(80.3, 110.6).rotate(turn).scale(mirror * scale, scale);
        const QImage expected = paint(whole, toPixels), actual = paint(narrowed, toPixels);
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
          for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = expected.pixel(x, y), b = actual.pixel(x, y);
            const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
            worst = std::max(worst, most);
          }
        }
        EXPECT_LE(worst, 16) << "turn " << turn << " scale " << scale << " mirror " << mirror;
      }
    }
  }
}

// A piece copied at its own size, then one stretched, one turned and one shrunk: none of them may paint
// outside the clip, or the pieces of the nodes above, which are not painted again there, would be lost.
TEST(PaintedPieces, EveryPieceKeepsInsideTheClip) {
  QImage frame(144, 144, QImage::Format_ARGB32_Premultiplied);
  frame.fill(QColor(250, 238, 196));
  const auto picture = std::make_shared<const QImage>(frame);
  QQuickWindow stage;
  PaintedPieces node(stage);
  node.Update({{picture, {}, {0, 0, 30, 30}, {0, 0, 30, 30}, 1},
               {picture, {}, {20, 0, 276, 20}, {30, 0, 84, 30}, 1},
               {picture, QTransform().rotate(10), {40, 30, 60, 40}, {}, 0.5},
               {picture, {}, {0, 60, 72, 72}, {}, 1}},
              {0, 0, 300, 140});
  const QRegion clip = QRegion(0, 0, 60, 10) + QRegion(200, 30, 50, 40) + QRegion(10, 50, 20, 5);
  QImage window(400, 200, QImage::Format_ARGB32_Premultiplied);
  window.fill(Qt::black);
  {
    QPainter painter(&window);
    node.Paint(painter, QTransform::fromTranslate(16, 8), 1, clip);
  }
  int outside = 0, inside = 0;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      const bool painted = window.pixel(x, y) != QColor(Qt::black).rgba();
      (clip.contains(QPoint(x, y)) ? inside : outside) += painted;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
}

// A picture shown scaled or turned that stays in place is painted once and copied afterwards; it must show
// just as it did when drawn, and follow when it moves on.
TEST(PaintedPieces, APictureThatStaysShowsAsItDidWhenDrawn) {
  const auto picture = Oval({60, 40}, {3.5, 2, 50, 33}, 2, QColor(200, 60, 40));
  const std::vector<PaintedPieces::Piece> pieces{
      {picture, {}, {0, 0, 61.3, 40.7}, {}, 1},
      {picture, {}, {10, 30, 30, 20}, {}, 0.6},
      {picture, QTransform::fromTranslate(70, 20).rotate(-17), {-20, -15, 40, 27}, {}, 1},
      {picture, QTransform::fromTranslate(60, 60).rotate(33).scale(-1, 1), {-15, -10, 30, 20}, {}, 0.6}};
  QQuickWindow stage;
  const auto paint = [](PaintedPieces& node, QPointF at) {
    QImage window(120, 100, QImage::Format_ARGB32_Premultiplied);
    window.fill(QColor(30, 120, 200));
    QPainter painter(&window);
    node.Paint(painter, QTransform::fromTranslate(at.x(), at.y()), 1, QRegion(0, 0, 120, 100));
    return window;
  };
  const auto drawnAt = [&](QPointF at) {
    PaintedPieces fresh(stage);
    fresh.Update(pieces, {0, 0, 100, 85});
    return paint(fresh, at);
  };
  PaintedPieces node(stage);
  node.Update(pieces, {0, 0, 100, 85});
  for (const QPointF at : {QPointF(5.25, 7.5), QPointF(5.25, 7.5), QPointF(5.25, 7.5), QPointF(9.6, 3)})
    EXPECT_EQ(paint(node, at), drawnAt(at)) << at.x() << "," << at.y();
}

// Pictures taller than the bands that are painted at a time, each in each way that it can be shown: at its
// own size, shrunk, turned on its first frame and turned once it stays. Each band must meet the next, and
// every row must show as one drawing of the whole shows it.
TEST(PaintedPieces, ATallPictureShowsWholeInEveryWay) {
  const auto picture = Oval({100, 300}, {6.5, 4, 86, 290}, 3, QColor(60, 160, 90));
  const QRectF box(0, 0, 100, 300);
  const struct {
    const char* what;
    QTransform toItem;
    int frames;
    int tolerance;
  } cases[] = {
      {"at its own size", QTransform::fromTranslate(20, 10), 1, 0},
      {"shrunk", QTransform::fromTranslate(20, 10).scale(0.6, 0.9), 1, 0},
      {"turned", QTransform::fromTranslate(80, 15).rotate(12), 1, 0},
      {"turned and staying", QTransform::fromTranslate(80, 15).rotate(12), 3, 1},
  };
  const QRegion clip = QRegion(0, 0, 260, 150) + QRegion(30, 150, 200, 200);
  QQuickWindow stage;
  for (const auto& [what, toItem, frames, tolerance] : cases) {
    PaintedPieces node(stage);
    node.Update({{picture, toItem, box, {}, 1}}, {0, 0, 260, 340});
    QImage shown(260, 340, QImage::Format_RGB32);
    for (int frame = 0; frame < frames; ++frame) {
      shown.fill(QColor(30, 120, 200));
      QPainter painter(&shown);
      node.Paint(painter, {}, 1, clip);
    }
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(QColor(30, 120, 200));
    {
      QPainter painter(&expected);
      painter.setClipRegion(clip);
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      if (toItem.type() == QTransform::TxScale) {
        // A shrunk picture is made once, smoothed as a whole.
        const QRect onScreen = toItem.mapRect(box).toRect();
        painter.drawImage(onScreen.topLeft(),
                          picture->scaled(onScreen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      } else {
        painter.setTransform(toItem);
        painter.drawImage(box, *picture);
      }
    }
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    }
    EXPECT_LE(worst, tolerance) << what;
  }
}

}  // namespace
}  // namespace wuguan
