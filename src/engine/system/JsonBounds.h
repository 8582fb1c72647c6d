// How much JSON from outside (a file, a peer, a download) a reader takes. The limits are checked before the
// text reaches the parser, so that neither the parser nor the stack decides where reading stops.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

struct JsonBounds {
  static constexpr int kDeepest = 64;

  std::size_t LongestText;
  int Deepest = kDeepest;

  // Why the text is out of bounds, or nothing when it is within them. Only the nesting of arrays and objects
  // is counted, in one pass without recursion; whether the text is JSON at all is the parser's to say.
  std::optional<std::string> Exceeded(std::string_view text) const;
  // The same, with a log line that names the reader; true when the text may be parsed.
  bool Admit(std::string_view text, std::string_view reader) const;
  // Admit, or throw std::runtime_error.
  void Require(std::string_view text, std::string_view reader) const;
};

// What an asset of a bundle may be: a few megabytes and a few levels at most.
inline constexpr JsonBounds kAssetBounds{.LongestText = std::size_t{64} << 20};

}  // namespace wuguan
