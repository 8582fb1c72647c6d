#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// A number, id or text in the form that tables and saves hold it. Equal values have equal encodings.
using Encoded = std::string;

// The value codec, keyed by the setting codec_key. Decoding never raises. Any thread may call it.
class DataEncryptManager {
 public:
  // What a text that is not a number decodes to.
  static constexpr int kBadInt = -99999999;
  static constexpr float kBadFloat = -1e8f;

  static Encoded StringEncoder(std::string_view text);
  static Encoded StringEncoder(int value);
  static Encoded StringEncoder(float value);
  // StringEncoder(text), cheaper when `text` shares most of its blocks with an earlier text.
  static Encoded StringEncoder(std::string_view text, std::string_view earlier,
                               std::string_view earlierEncoded);

  static std::string StringDecoder(std::string_view encoded);
  // Nothing unless the whole text deciphers.
  static std::optional<std::string> TryStringDecoder(std::string_view encoded);
  // An empty text is 0; a fraction is cut off.
  static int StringToIntDecoder(std::string_view encoded);
  static float StringToFloatDecoder(std::string_view encoded);

  // A float as it is stored: seven significant digits, such as 12.25 or 1E-05.
  static std::string FloatText(float value);
};

}  // namespace wuguan
