/*
 * Checks text by its size first and then in one scan for nesting. The reason that Exceeded finds
 * becomes a log line in Admit and an exception in Require.
 */
#include "engine/system/JsonBounds.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/system/Log.h"

namespace wuguan {

std::optional<std::string> JsonBounds::Exceeded(std::string_view text) const {
  if (text.size() > LongestText) {
    return fmt::format("{} bytes, more than the {} allowed", text.size(), LongestText);
  }
  int depth = 0;
  bool inText = false;
  bool escaped = false;
  // Brackets within quotes do not count, so {"a":"[["} reaches depth 1.
  for (const char c : text) {
    if (inText) {
      // The character after a backslash is passed over, so \" does not end the quoted text.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inText = false;
      }
      continue;
    }
    switch (c) {
      case '"': inText = true; break;
      case '[':
      case '{':
        // With the default limit, 64 levels pass and the 65th opening bracket is refused.
        if (++depth > Deepest) return fmt::format("nested deeper than {}", Deepest);
        break;
      case ']':
      case '}': --depth; break;
      default: break;
    }
  }
  return std::nullopt;
}

bool JsonBounds::Admit(std::string_view text, std::string_view reader) const {
  const auto exceeded = Exceeded(text);
  if (exceeded) Log::Error("{}拒收：{}", reader, *exceeded);
  return !exceeded;
}

void JsonBounds::Require(std::string_view text, std::string_view reader) const {
  if (!Admit(text, reader))
    throw std::runtime_error(fmt::format("{} is too long or too deeply nested", reader));
}

}  // namespace wuguan
