// Checks the bytes of a bundle, a binary resource file, before the resource system is trusted with them. That
// system follows the offsets inside a bundle without looking, so a bundle that a download or a damaged disk
// brought must pass here first.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan::BundleCheck {

// Why the bytes are not a bundle that can be mounted safely, or nothing. A sound bundle has its header, every
// node, name and file within the bytes, a tree without loops, and no compressed file (we pack none).
std::optional<std::string> Fault(std::string_view bytes);

// The bundle names and MD5 digests of a list of "name:md5:size:size" lines. Lines of another shape are
// skipped; nothing when the text is longer or has more lines than a list of ours could.
std::optional<std::map<std::string, std::string>> ReadDigests(std::string_view text);

}  // namespace wuguan::BundleCheck
