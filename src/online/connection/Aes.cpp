/*
 * Chains the engine's AES-CBC and Base64 steps, in opposite orders for the two directions.
 */
#include "online/connection/Aes.h"

#include "engine/system/Cipher.h"

namespace wuguan::Aes {

std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key, std::string_view iv) {
  if (str.empty()) return std::nullopt;
  return ToBase64(AesCbcEncrypt(str, key, iv));
}

std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key, std::string_view iv) {
  const auto bytes = FromBase64(str);
  // A text that is not Base64 stops here and never reaches the cipher.
  return bytes ? AesCbcDecrypt(*bytes, key, iv) : std::nullopt;
}

}  // namespace wuguan::Aes
