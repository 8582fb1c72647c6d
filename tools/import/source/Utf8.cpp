/*
 * Decodes through Qt's UTF-16 strings, so a code point above U+FFFF passes through as a surrogate
 * pair and comes out as one char32_t.
 */
#include "import/source/Utf8.h"

#include <QStringDecoder>

namespace wuguan {

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (decoder.hasError()) return std::nullopt;
  return decoded.toStdU32String();
}

}  // namespace wuguan
