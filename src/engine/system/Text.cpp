/*
 * Cuts, trims, lowers and fills in texts byte by byte, with no use of the locale. The pieces that
 * come back as views point into the caller's text and must not outlive it.
 */
#include "engine/system/Text.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace wuguan {

std::vector<std::string_view> CodePoints(std::string_view text) {
  // Every UTF-8 byte after the first of a code point has the form 10xxxxxx.
  const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
  std::vector<std::string_view> points;
  for (std::size_t start = 0, end = 0; start < text.size(); start = end) {
    for (end = start + 1; end < text.size() && continues(text[end]);) ++end;
    points.push_back(text.substr(start, end - start));
  }
  return points;
}

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" cut at "," gives "a", "" and "b". An empty separator would match at 0 forever, so it
  // leaves the text whole.
  for (std::size_t cut = 0; !separator.empty() && (cut = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, cut));
    text.remove_prefix(cut + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string FormatText(std::string_view pattern, std::span<const std::string> arguments) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // As views the arguments are not copied into the store, which they outlive here.
  for (const std::string& argument : arguments) store.push_back(std::string_view(argument));
  return fmt::vformat(pattern, store);
}

}  // namespace wuguan
