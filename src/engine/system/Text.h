#pragma once

// Small tools for UTF-8 texts.

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wuguan {

// The text cut into code points. A stray byte counts as one.
std::vector<std::string_view> CodePoints(std::string_view text);
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string LowerCase(std::string_view text);

// Puts the arguments in place of {0}, {1} and so on. Raises when the pattern asks for one that is missing.
std::string FormatText(std::string_view pattern, std::span<const std::string> arguments);

// The whole text as a number, allowing white space around it and a sign before it.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace wuguan
