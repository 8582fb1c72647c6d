/*
 * Decodes sprites on demand and keeps them in two maps, textures for the scene graph and images
 * for direct painting, under the same kind of key. Each use stamps an entry from a shared counter.
 * Trim reads those stamps and the reference counts to drop what only the cache still holds, and
 * runs before a new entry goes in.
 */
#include "engine/ui/TextureCache.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

// Multiplies each pixel by the tint. Both are premultiplied, so the tint's alpha fades colour and
// alpha together: under white at alpha 128, a channel of 200 becomes 100. Grey is applied first,
// so a tint can colour a grey picture.
void Recolour(QImage& image, bool grey, const QColor& tint) {
  const auto scaled = [](int channel, int by) { return channel * by / 255; };
  const QRgb by = qPremultiply(tint.rgba());
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
      if (grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
      pixel = qRgba(scaled(qRed(pixel), qRed(by)), scaled(qGreen(pixel), qGreen(by)),
                    scaled(qBlue(pixel), qBlue(by)), scaled(qAlpha(pixel), qAlpha(by)));
    }
  }
}

}  // namespace

std::shared_ptr<QSGTexture> TextureCache::Get(const Sprite& sprite, bool grey, const QColor& tint) {
  // Keyed by the sprite's address, so a sprite must stay where it is while its entry lives. A twin
  // has its own address and so its own entry.
  const std::tuple key(&sprite, grey, tint.rgba());
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const QImage image = Decode(sprite, grey, tint);
    // A failure is not stored, so the next call tries to read the file again.
    if (image.isNull()) return nullptr;
    Trim();
    found = entries_
                .emplace(key,
                         Entry<QSGTexture>{std::shared_ptr<QSGTexture>(window_.createTextureFromImage(image)),
                                           image.sizeInBytes()})
                .first;
  }
  found->second.lastUse = ++uses_;
  return found->second.pixels;
}

TextureCache::Painted TextureCache::Picture(const Sprite& sprite, bool grey, const QColor& tint) {
  const std::tuple key(&sprite, grey, tint.rgba());
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    auto image = std::make_shared<const QImage>(Decode(sprite, grey, tint));
    if (image->isNull()) return {};
    Trim();
    // The inked part is worked out once here, since finding it scans the image.
    found = pictures_.emplace(key, Entry<const QImage>{image, image->sizeInBytes(), 0, Inked(*image)}).first;
  }
  found->second.lastUse = ++uses_;
  return {found->second.pixels, found->second.inked};
}

QImage TextureCache::Decode(const Sprite& sprite, bool grey, const QColor& tint) const {
  const std::string_view file =
      Runtime::Current().Assets().Read("sprites/" + sprite.file + ".png").value_or("");
  QImage image = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)), "PNG");
  // Decoding has made its own pixels by now, so the file's bytes are no longer needed.
  AssetStore::Release(file);
  if (image.isNull()) {
    Log::Fault("无法读取图片{}", sprite.file);
    return image;
  }
  // Both formats hold 32 bits a pixel, which Inked relies on when it reads rows as QRgb.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // Small pictures keep their detail, since they are the ones that get shown enlarged.
  constexpr int kSmall = 256;
  // At density 2 a sprite of 300 by 200 wants 600 by 400, so a file of 1200 by 800 is shrunk.
  // Files are never enlarged here, and sliced ones keep their pixels.
  const QSize wanted = (QSizeF(sprite.size.x, sprite.size.y) * density_).toSize();
  const bool shrink =
      wanted.width() < image.width() && !sprite.Sliced() && std::max(image.width(), image.height()) > kSmall;
  if (shrink) image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (grey || tint != Qt::white) Recolour(image, grey, tint);
  return image;
}

QRect TextureCache::Inked(const QImage& image) {
  if (!image.hasAlphaChannel()) return image.rect();
  int left = image.width(), right = -1, top = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    const auto first = std::ranges::find_if(row, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    if (first == row.end()) continue;
    // Searched from the right. In a row 10 wide whose last visible pixel is at 5, `rend() - last`
    // is 6, hence the 1 taken off below.
    const auto last = std::find_if(row.rbegin(), row.rend(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(right, static_cast<int>(row.rend() - last) - 1);
    if (top < 0) top = y;
    bottom = y;
  }
  if (top < 0) return {};
  // One pixel would do for a drawing at its own size or larger; two keep a shrunk one just as safe.
  constexpr int kRim = 2;
  // Ink over x 4 to 5 and y 3 in a 10 by 10 picture gives x 2 to 7 and y 1 to 5. The intersection
  // keeps the rim inside the picture.
  return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-kRim, -kRim, kRim, kRim) & image.rect();
}

void TextureCache::Trim(qsizetype budget) {
  // Textures and pictures share one budget, least recent first.
  struct Idle {
    std::uint64_t lastUse;
    qsizetype bytes;
    std::function<void()> erase;
  };
  std::vector<Idle> idle;
  const auto collect = [&idle](auto& entries) {
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      // A count of 1 means that the cache holds the only reference; entries in use are neither
      // dropped nor counted.
      if (entry->second.pixels.use_count() == 1) {
        // Erasing from a std::map leaves its other iterators valid, so these can wait until after
        // the sort.
        idle.push_back(
            {entry->second.lastUse, entry->second.bytes, [&entries, entry] { entries.erase(entry); }});
      }
    }
  };
  collect(entries_);
  collect(pictures_);
  std::ranges::sort(idle, std::greater(), &Idle::lastUse);
  qsizetype kept = 0;
  for (const Idle& entry : idle) {
    // Dropped entries still count towards the sum, so everything older than the first to pass the
    // budget goes too. With a budget of 8 and sizes 5, 2, 4 and 1, newest first, the 4 and the 1
    // are dropped.
    if ((kept += entry.bytes) > budget) entry.erase();
  }
}

}  // namespace wuguan
