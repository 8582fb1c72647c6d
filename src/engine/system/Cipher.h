#pragma once

// AES, MD5 and Base64 over byte strings.

#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// The size of an AES-128 key, of a block and of an IV.
inline constexpr std::size_t kAesSize = 16;

// AES-128-CBC with PKCS#7 padding. Both raise when the key or the IV has another size.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Nothing unless the bytes are whole blocks that unpad.
std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// From the system, so fit for keys, and no part of the game's seeded chance.
std::string RandomBytes(std::size_t count);

// Takes the same time wherever two texts of one length differ.
bool SameSecret(std::string_view left, std::string_view right);

}  // namespace wuguan
