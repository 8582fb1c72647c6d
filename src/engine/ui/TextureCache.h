#pragma once

#include <QColor>
#include <QQuickWindow>
#include <QSGTexture>
#include <map>
#include <memory>

#include "engine/ui/Sprite.h"

namespace wuguan {

// Sprites decoded at the window's density. Grey and tinted ones are made here, since the software renderer
// has no shaders. Those that nothing shows are dropped, least recent first, once they pass a budget.
class TextureCache {
 public:
  explicit TextureCache(QQuickWindow& window) : window_(window) {}

  // Null when the picture cannot be read.
  std::shared_ptr<QSGTexture> Get(const Sprite& sprite, bool grey, const QColor& tint);
  // The same pixels for painting them directly, as the software renderer does, and the part of them that
  // shows anything, with a rim of clear pixels round it for the smoothing of its edges: drawn in place of the
  // whole, that part paints the same pixels, and none of the clear ones around it.
  struct Painted {
    std::shared_ptr<const QImage> picture;
    QRect inked;
  };
  // A null picture when it cannot be read.
  Painted Picture(const Sprite& sprite, bool grey, const QColor& tint);
  // That part of any picture: the smallest rectangle round every pixel that is not wholly clear, grown by the
  // clear pixels that smoothing reads beside them, within the picture. Empty when nothing shows.
  static QRect Inked(const QImage& picture);
  void SetPixelsPerUnit(qreal density) { density_ = density; }
  // Drops the least recent of those that nothing shows, down to the budget.
  void Trim() { Trim(kIdleBudget); }
  // Drops every one that nothing shows, for a game left alone, which will show a screen again only after a
  // moment's thought.
  void DropIdle() { Trim(0); }
  // What stays of those that nothing shows while the game is played, so that a screen opened again finds its
  // pictures.
  static constexpr qsizetype kIdleBudget = 8 << 20;
  void Clear() {
    entries_.clear();
    pictures_.clear();
  }

 private:
  template <class Pixels>
  struct Entry {
    std::shared_ptr<Pixels> pixels;
    qsizetype bytes = 0;
    std::uint64_t lastUse = 0;
    QRect inked;
  };
  template <class Pixels>
  using Entries = std::map<std::tuple<const Sprite*, bool, QRgb>, Entry<Pixels>>;

  QImage Decode(const Sprite& sprite, bool grey, const QColor& tint) const;
  void Trim(qsizetype budget);

  QQuickWindow& window_;
  Entries<QSGTexture> entries_;
  Entries<const QImage> pictures_;
  std::uint64_t uses_ = 0;
  qreal density_ = 1;
};

}  // namespace wuguan
