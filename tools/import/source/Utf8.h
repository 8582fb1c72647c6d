#pragma once

// Reads UTF-8 text as code points.

#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// Nothing when the text is not well-formed.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace wuguan
