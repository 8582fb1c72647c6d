#include "engine/ui/TextureCache.h"

#include "engine/system/Runtime.h"

namespace wuguan {
namespace {

constexpr qsizetype kIdleBudget = 8 << 20;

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
  const std::tuple key(&sprite, grey, tint.rgba());
  auto found = entries_.find(key);
  if (found == entries_.end()) {
    const QImage image = Decode(sprite, grey, tint);
    if (image.isNull()) return nullptr;
    Trim(entries_, kIdleBudget);
    found = entries_
                .emplace(key,
                         Entry<QSGTexture>{std::shared_ptr<QSGTexture>(window_.createTextureFromImage(image)),
                                           image.sizeInBytes()})
                .first;
  }
  found->second.lastUse = ++uses_;
  return found->second.pixels;
}

std::shared_ptr<const QImage> TextureCache::Picture(const Sprite& sprite, bool grey, const QColor& tint) {
  const std::tuple key(&sprite, grey, tint.rgba());
  auto found = pictures_.find(key);
  if (found == pictures_.end()) {
    auto image = std::make_shared<const QImage>(Decode(sprite, grey, tint));
    if (image->isNull()) return nullptr;
    Trim(pictures_, kIdleBudget);
    found = pictures_.emplace(key, Entry<const QImage>{image, image->sizeInBytes()}).first;
  }
  found->second.lastUse = ++uses_;
  return found->second.pixels;
}

QImage TextureCache::Decode(const Sprite& sprite, bool grey, const QColor& tint) const {
  const std::string_view file =
      Runtime::Current().Assets().Read("sprites/" + sprite.file + ".png").value_or("");
  QImage image = QImage::fromData(QByteArrayView(file.data(), std::ssize(file)), "PNG");
  AssetStore::Release(file);
  if (image.isNull()) {
    Log::Fault("无法读取图片{}", sprite.file);
    return image;
  }
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // Small pictures keep their detail, since they are the ones that get shown enlarged.
  constexpr int kSmall = 256;
  const QSize wanted = (QSizeF(sprite.size.x, sprite.size.y) * density_).toSize();
  const bool shrink =
      wanted.width() < image.width() && !sprite.Sliced() && std::max(image.width(), image.height()) > kSmall;
  if (shrink) image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (grey || tint != Qt::white) Recolour(image, grey, tint);
  return image;
}

template <class Pixels>
void TextureCache::Trim(Entries<Pixels>& entries, qsizetype budget) {
  std::vector<typename Entries<Pixels>::iterator> idle;
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (entry->second.pixels.use_count() == 1) idle.push_back(entry);
  }
  std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });
  qsizetype kept = 0;
  for (const auto entry : idle) {
    if ((kept += entry->second.bytes) > budget) entries.erase(entry);
  }
}

}  // namespace wuguan
