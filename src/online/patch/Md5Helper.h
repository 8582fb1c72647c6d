// MD5 digests, as 32 lower-case hexadecimal digits.
#pragma once

#include "engine/system/Cipher.h"
#include "online/patch/FileHelper.h"

namespace wuguan::Md5Helper {

// Of bytes, or of a UTF-8 text.
inline std::string Of(std::string_view bytes) { return Md5Hex(bytes); }

// Nothing when the file cannot be read.
inline std::optional<std::string> OfFile(const std::filesystem::path& path) {
  const auto bytes = FileHelper::ReadBytesFromFile(path);
  return bytes ? std::optional(Of(*bytes)) : std::nullopt;
}

}  // namespace wuguan::Md5Helper
