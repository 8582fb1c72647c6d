/*
 * Turns numbers and text into cipher text and back, through one DataEncrypt held in the runtime
 * state. Numbers are first written as text and then take the same path; decoding deciphers, then
 * parses. Ints also pass through a bounded memo keyed by their cipher text.
 */
#include "frame/kit/DataEncryptManager.h"

#include <cmath>

#include "engine/system/Log.h"
#include "engine/system/Runtime.h"
#include "engine/system/Text.h"
#include "engine/system/TextKeyed.h"
#include "frame/kit/DataEncrypt.h"

namespace wuguan {
namespace {

struct Codec : DataEncrypt {
  Codec() : DataEncrypt(Runtime::Current().Config().GetKey("codec_key", Des::kKeySize)) {}
};

const DataEncrypt& Cipher() { return Runtime::State<Codec>(); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

// Text without a point is parsed as an int directly, since a float can't hold values such as
// 16777217. With a point, 12.75 gives 12 and -3.9 gives -3.
std::optional<int> ParseInt(std::string_view text) {
  if (text.find('.') == std::string_view::npos) return ParseNumber<int>(text);
  constexpr float kIntLimit = 2147483648.f;
  const auto value = ParseFloat(text);
  // The limit, 2 to the 31st, is exact as a float, while the greatest int is not, so the upper
  // bound itself is refused. Casting a float outside the int range is undefined.
  if (!value || *value < -kIntLimit || *value >= kIntLimit) return std::nullopt;
  return static_cast<int>(*value);
}

template <class Number>
Number DecodeNumber(std::string_view encoded, std::optional<Number> (*parse)(std::string_view), Number bad) {
  const std::string text = Cipher().DesDecrypt(encoded);
  // Also reached when a damaged text leaves nothing readable, as DesDecrypt then returns an empty
  // string.
  if (text.empty()) return 0;
  if (const auto value = parse(text)) return *value;
  Log::Info("目标文本{}", text);
  Log::Error("获得数值失败：不是范围内的数字");
  return bad;
}

}  // namespace

Encoded DataEncryptManager::StringEncoder(std::string_view text) { return Cipher().DesEncrypt(text); }

Encoded DataEncryptManager::StringEncoder(std::string_view text, std::string_view earlier,
                                          std::string_view earlierEncoded) {
  return Cipher().DesEncrypt(text, earlier, earlierEncoded);
}

Encoded DataEncryptManager::StringEncoder(int value) { return StringEncoder(std::to_string(value)); }

Encoded DataEncryptManager::StringEncoder(float value) { return StringEncoder(FloatText(value)); }

std::string DataEncryptManager::StringDecoder(std::string_view encoded) {
  return Cipher().DesDecrypt(encoded);
}

std::optional<std::string> DataEncryptManager::TryStringDecoder(std::string_view encoded) {
  return Cipher().TryDecrypt(encoded);
}

int DataEncryptManager::StringToIntDecoder(std::string_view encoded) {
  // The tables' numbers are read over and over, each a block or two to decrypt: those that decode are kept,
  // up to a bound, since saved numbers pass through here too.
  struct Decoded {
    TextMemo<int, 4096> numbers;
  };
  auto& numbers = Runtime::State<Decoded>().numbers;
  if (const int* known = numbers.Find(encoded)) return *known;
  const int value = DecodeNumber(encoded, ParseInt, kBadInt);
  // A failure is not kept, so each later read of that text decodes and logs again.
  if (value != kBadInt) numbers.Keep(encoded, value);
  return value;
}

float DataEncryptManager::StringToFloatDecoder(std::string_view encoded) {
  return DecodeNumber(encoded, ParseFloat, kBadFloat);
}

std::string DataEncryptManager::FloatText(float value) { return fmt::format("{:.7G}", value); }

}  // namespace wuguan
