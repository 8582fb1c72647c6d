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
  if (!entries_.contains(key)) {
    QImage image = Decode(sprite);
    if (image.isNull()) return nullptr;
    if (grey || tint != Qt::white) Recolour(image, grey, tint);
    Trim();
    entries_[key] = {std::shared_ptr<QSGTexture>(window_.createTextureFromImage(image)), image.sizeInBytes()};
  }
  Entry& entry = entries_[key];
  entry.lastUse = ++uses_;
  return entry.texture;
}

QImage TextureCache::Decode(const Sprite& sprite) const {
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
  return shrink ? image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : image;
}

void TextureCache::Trim() {
  std::vector<decltype(entries_)::iterator> idle;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.texture.use_count() == 1) idle.push_back(entry);
  }
  std::ranges::sort(idle, std::greater(), [](auto entry) { return entry->second.lastUse; });
  qsizetype kept = 0;
  for (const auto entry : idle) {
    if ((kept += entry->second.bytes) > kIdleBudget) entries_.erase(entry);
  }
}

}  // namespace wuguan
