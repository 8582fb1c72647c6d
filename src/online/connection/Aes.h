// AES-128-CBC with PKCS#7 padding, between plain text and Base64. Keys and IVs are 16 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wuguan::Aes {

// Nothing for an empty text.
std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view iv);

// Nothing for a text that is empty, is not Base64 or does not unpad.
std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view iv);

}  // namespace wuguan::Aes
