/*
 * Appends JSON to one string as the calls come, with a single flag that tells whether the next
 * value needs a comma before it. Callers must pair brackets and give a key before each member's
 * value, since nothing here checks the nesting. A second flag starts true and can only fall, once
 * something written would not read back the same. Take moves the text out but leaves both flags,
 * so a writer serves one document.
 */
#include "persistence/store/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace wuguan {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesPerHalf = 0x400;

// By byte: whether it is written escaped, or starts a character that is. A save looks up every byte of every
// text.
constexpr auto kEscaped = [] {
  std::array<bool, 256> escaped{};
  for (int byte = 0; byte < 256; ++byte)
    escaped[byte] = byte < ' ' || byte > '~' || byte == '"' || byte == '\\';
  return escaped;
}();

// The cast matters where char is signed: byte 0xE4 would otherwise be a negative index.
inline bool NeedsEscape(char byte) { return kEscaped[static_cast<unsigned char>(byte)]; }

// Takes one character off the front. Malformed bytes become U+FFFD, so the file can always be read back.
char32_t TakeCharacter(std::string_view& utf8) {
  const auto lead = static_cast<unsigned char>(utf8.front());
  utf8.remove_prefix(1);
  // The leading one bits of a UTF-8 lead byte give the sequence's length: 0xE4 is 11100100, so
  // three bytes. Zero means ASCII; one is a continuation byte with no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCharacter;

  // Keeps the lead's payload bits; each later byte adds six. For E4 B8 AD: 0x4, then 0x138, then
  // 0x4E2D.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in place, so it is read as a character of its own: E4 41 gives
    // U+FFFD, then A.
    if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (utf8.front() & 0x3F);
    utf8.remove_prefix(1);
  }
  const bool surrogate = character >= kHighSurrogates && character < kLowSurrogates + kSurrogatesPerHalf;
  return surrogate || character > kLastCharacter ? kReplacementCharacter : character;
}

}  // namespace

void JsonWriter::Null() {
  BeginValue();
  json_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeginValue();
  json_ += value ? "true" : "false";
}

void JsonWriter::Int(int value) {
  BeginValue();
  std::array<char, 16> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  json_.append(digits.data(), end);
}

void JsonWriter::Double(double value) {
  // Tested before BeginValue, so a throw leaves the text and the comma flag untouched.
  if (!std::isfinite(value)) throw std::domain_error("a saved number must be finite");
  BeginValue();
  std::array<char, 32> buffer{};
  const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{:.15G}", value);
  const std::string_view digits(buffer.data(), std::min(written.size, buffer.size()));
  double readBack = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), readBack);
  // 0.1 comes back equal, but 0.1 + 0.2 is written as 0.3 and does not.
  if (readBack != value) exact_ = false;
  json_ += digits;
  // Keeps a whole number in floating form: 3 becomes 3.0, while 1E+20 stays as it is.
  if (digits.find_first_of(".E") == std::string_view::npos) json_ += ".0";
}

void JsonWriter::Text(std::string_view utf8) {
  BeginValue();
  json_ += '"';
  while (!utf8.empty()) {
    std::size_t plain = 0;
    while (plain < utf8.size() && !NeedsEscape(utf8[plain])) ++plain;
    json_ += utf8.substr(0, plain);
    utf8.remove_prefix(plain);
    if (utf8.empty()) break;
    const std::string_view before = utf8;
    const char32_t character = TakeCharacter(utf8);
    // A malformed sequence reads back as U+FFFD, which is itself three bytes of UTF-8.
    if (character == kReplacementCharacter && !before.starts_with("\xEF\xBF\xBD")) exact_ = false;
    Escape(character);
  }
  json_ += '"';
}

void JsonWriter::Key(std::string_view name) {
  Text(name);
  json_ += ':';
  // Text has just marked a comma as due; left set, it would put one between the colon and the
  // member's value.
  commaDue_ = false;
}

void JsonWriter::Open(char bracket) {
  BeginValue();
  json_ += bracket;
  commaDue_ = false;
}

void JsonWriter::Close(char bracket) {
  json_ += bracket;
  // Set again because Open cleared it: after an empty array no value has done so, and the next
  // sibling still needs its comma.
  commaDue_ = true;
}

void JsonWriter::BeginValue() {
  if (std::exchange(commaDue_, true)) json_ += ',';
}

void JsonWriter::Escape(char32_t character) {
  switch (character) {
    case '"': json_ += "\\\""; return;
    case '\\': json_ += "\\\\"; return;
    case '\b': json_ += "\\b"; return;
    case '\f': json_ += "\\f"; return;
    case '\n': json_ += "\\n"; return;
    case '\r': json_ += "\\r"; return;
    case '\t': json_ += "\\t"; return;
    default: break;
  }
  if (character < kFirstSupplementary) {
    json_ += fmt::format("\\u{:04X}", static_cast<unsigned>(character));
    return;
  }
  // Beyond four hex digits a character becomes a surrogate pair. U+1F600 has offset 0xF600, which
  // gives D83D and DE00. Both halves are below 0x10000, so the recursion stops there.
  const char32_t offset = character - kFirstSupplementary;
  Escape(kHighSurrogates + offset / kSurrogatesPerHalf);
  Escape(kLowSurrogates + offset % kSurrogatesPerHalf);
}

}  // namespace wuguan
