#include "frame/kit/NameText.h"

#include <cstdint>
#include <optional>

namespace wuguan {
namespace {

struct Range {
  char32_t First;
  char32_t Last;
};

bool InAny(char32_t code, std::initializer_list<Range> ranges) {
  for (const Range& range : ranges) {
    if (code >= range.First && code <= range.Last) return true;
  }
  return false;
}

// Refused wherever they stand.
bool Forbidden(char32_t code) {
  return InAny(code, {
                         {0x0000, 0x001F},  // control characters, NUL among them
                         {0x007F, 0x009F},  // delete and the second set of controls
                         {0x061C, 0x061C},  // the Arabic letter mark
                         {0x200E, 0x200F},  // left-to-right and right-to-left marks
                         {0x2028, 0x2029},  // line and paragraph separators
                         {0x202A, 0x202E},  // embeddings and overrides
                         {0x2066, 0x2069},  // isolates
                         {0xD800, 0xDFFF},  // halves of UTF-16 pairs
                     });
}

// Spaces, and marks that take no room: a name of these alone shows as nothing, or as empty boxes.
bool Invisible(char32_t code) {
  return InAny(
      code, {
                {0x0020, 0x0020},   {0x00A0, 0x00A0}, {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x115F, 0x1160},
                {0x1680, 0x1680},   {0x17B4, 0x17B5}, {0x180B, 0x180E}, {0x2000, 0x200D}, {0x202F, 0x202F},
                {0x205F, 0x2064},   {0x206A, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
                {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A},
                {0xE0000, 0xE0FFF},
            });
}

// Reads one character and moves past it; nothing when the bytes are not UTF-8.
std::optional<char32_t> NextCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  int length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    length = 1;
    code = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (text.size() < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (next & 0x3F);
  }
  // The shortest form only, and nothing beyond the last plane.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF) return std::nullopt;
  text.remove_prefix(length);
  return code;
}

}  // namespace

bool NameText::Showable(std::string_view name) {
  bool visible = false;
  while (!name.empty()) {
    const auto code = NextCharacter(name);
    if (!code || Forbidden(*code)) return false;
    visible = visible || !Invisible(*code);
  }
  return visible;
}

}  // namespace wuguan
