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
  void SetPixelsPerUnit(qreal density) { density_ = density; }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<QSGTexture> texture;
    qsizetype bytes = 0;
    std::uint64_t lastUse = 0;
  };

  QImage Decode(const Sprite& sprite) const;
  void Trim();

  QQuickWindow& window_;
  std::map<std::tuple<const Sprite*, bool, QRgb>, Entry> entries_;
  std::uint64_t uses_ = 0;
  qreal density_ = 1;
};

}  // namespace wuguan
