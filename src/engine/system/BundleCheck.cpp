/*
 * Walks the tree of a bundle over its raw bytes and returns the first reason to refuse it. Fault
 * reads the header, then visits the nodes from the root with a stack of indexes, and checks their
 * names and file contents on the way. Reader's Number does no checking, so Holds must pass for a
 * range before it is read. ReadDigests stands apart: it only splits a text into names and digests,
 * which the caller compares.
 */
#include "engine/system/BundleCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace wuguan::BundleCheck {
namespace {

constexpr std::string_view kMagic = "qres";
constexpr std::size_t kHeader = 20;         // magic, version and three offsets
constexpr std::size_t kFlagsField = 4;      // from version 3 on
constexpr std::size_t kSmallNode = 14;      // version 1
constexpr std::size_t kNodeWithTime = 22;   // version 2 on: the last change, 8 bytes more
constexpr std::uint32_t kDirectory = 0x02;  // a node's flags
constexpr std::uint32_t kNewestVersion = 3;
constexpr std::size_t kMostNodes = 1 << 20;
constexpr std::size_t kLongestList = 1 << 20;
constexpr std::size_t kMostListLines = 4096;

struct Reader {
  std::string_view bytes;

  // The length is compared with what is left after the offset, so a huge length cannot wrap a sum
  // around. In 20 bytes, offset 16 with length 4 passes, and length 5 fails.
  bool Holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= bytes.size() && length <= bytes.size() - offset;
  }
  // Big-endian, for a width of at most 4. The cast keeps a byte above 0x7f from being
  // sign-extended over the others. The bytes 01 02 give 258.
  std::uint32_t Number(std::uint64_t offset, int width) const {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
  }
};

}  // namespace

std::optional<std::string> Fault(std::string_view bytes) {
  const Reader file{bytes};
  if (!file.Holds(0, kHeader) || !bytes.starts_with(kMagic)) return "no bundle header";
  const std::uint32_t version = file.Number(4, 4);
  if (version < 1 || version > kNewestVersion) return fmt::format("unknown version {}", version);
  if (version >= 3 && !file.Holds(kHeader, kFlagsField)) return "no flags in the header";
  const std::uint64_t tree = file.Number(8, 4);
  const std::uint64_t data = file.Number(12, 4);
  const std::uint64_t names = file.Number(16, 4);
  const std::size_t nodeSize = version == 1 ? kSmallNode : kNodeWithTime;

  const auto nameFault = [&](std::uint64_t offset) -> std::optional<std::string> {
    const std::uint64_t at = names + offset;
    // An entry is a 2-byte length, 4 bytes that are not looked at here, then 2 bytes for each
    // UTF-16 unit. A length of 5 therefore needs 6 + 10 bytes.
    if (!file.Holds(at, 6)) return "a name outside the bundle";
    const std::uint64_t length = file.Number(at, 2);
    if (!file.Holds(at + 6, 2 * length)) return "a name that runs past the end";
    // Names are looked up as paths, so one that is empty, a dot or two, or holds a slash would make a folder
    // seem to hold itself.
    std::u16string name;
    for (std::uint64_t i = 0; i < length; ++i) name += static_cast<char16_t>(file.Number(at + 6 + 2 * i, 2));
    if (name.empty() || name == u"." || name == u".." ||
        name.find_first_of(u"/\\", 0, 2) != std::u16string::npos ||
        name.find(u'\0') != std::u16string::npos) {
      return "a name that is no file name";
    }
    return std::nullopt;
  };

  std::set<std::uint64_t> seen;
  std::vector<std::uint64_t> open{0};
  while (!open.empty()) {
    const std::uint64_t index = open.back();
    open.pop_back();
    // An index may be reached once only, so two folders that list the same node are refused as
    // well. This is also what makes the walk end.
    if (!seen.insert(index).second) return "a folder that contains itself";
    if (seen.size() > kMostNodes) return "too many files";
    const std::uint64_t node = tree + index * nodeSize;
    if (!file.Holds(node, nodeSize)) return "a node outside the bundle";
    // The root has no name of its own.
    if (index != 0) {
      if (auto fault = nameFault(file.Number(node, 4))) return fault;
    }
    const std::uint32_t flags = file.Number(node + 4, 2);
    if (flags & kDirectory) {
      const std::uint64_t count = file.Number(node + 6, 4);
      const std::uint64_t first = file.Number(node + 10, 4);
      // Both factors are 32-bit values held in 64 bits, so the products cannot overflow. The check
      // comes before the loop below, which would otherwise push as many indexes as the bundle
      // claims.
      if (count > kMostNodes || !file.Holds(tree + first * nodeSize, count * nodeSize)) {
        return "a folder whose entries lie outside the bundle";
      }
      for (std::uint64_t child = first; child < first + count; ++child) open.push_back(child);
    } else if (flags != 0) {
      return fmt::format("a file stored with flags {}", flags);
    } else {
      // The content starts with its own 4-byte length, which must lie within the bytes before it
      // can be read.
      const std::uint64_t at = data + file.Number(node + 10, 4);
      if (!file.Holds(at, 4) || !file.Holds(at + 4, file.Number(at, 4)))
        return "a file that runs past the end";
    }
  }
  return std::nullopt;
}

std::optional<std::map<std::string, std::string>> ReadDigests(std::string_view text) {
  if (text.size() > kLongestList) return std::nullopt;
  std::map<std::string, std::string> digests;
  std::size_t lines = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // The last line may lack a newline. Then `end` is the size of the text, and one more would run
    // past it.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.empty()) continue;
    if (++lines > kMostListLines) return std::nullopt;
    const std::size_t first = line.find(':');
    // In "a.rcc:0f:12:34" the colons are at 5 and 8, so the name is "a.rcc" and the digest the 2
    // characters between them. When a name comes twice, the later line wins.
    const std::size_t second = line.find(':', first == std::string_view::npos ? first : first + 1);
    if (first == 0 || first == std::string_view::npos || second == std::string_view::npos) continue;
    digests[std::string(line.substr(0, first))] = std::string(line.substr(first + 1, second - first - 1));
  }
  return digests;
}

}  // namespace wuguan::BundleCheck
