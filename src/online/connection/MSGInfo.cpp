/*
 * Wraps a JSON text for the server and unwraps the answers. Seal encrypts, then signs the Base64
 * text; Open checks that signature before it decrypts.
 */
#include "online/connection/MSGInfo.h"

#include "engine/system/Cipher.h"
#include "engine/system/Runtime.h"
#include "online/connection/Aes.h"

namespace wuguan {

MSGInfo MSGInfo::FromSettings() {
  const auto& settings = Runtime::Current().Config();
  return {settings.GetKey("aes_key", kAesSize), settings.GetKey("aes_iv", kAesSize),
          settings.Get("sign_key")};
}

std::string MSGInfo::Signature(std::string_view aesData) const {
  // Hashes the text, an ampersand and the key: "QUJD" with the key "k" hashes "QUJD&k".
  return Md5Hex(std::string(aesData) + "&" + PrivateKey);
}

std::string MSGInfo::Seal(std::string_view json) const {
  // An empty text gives an empty body that is still signed; Open returns nothing for such a frame.
  const std::string aesData = Aes::AesEncrypt(json, AESKey, AESIV).value_or("");
  return aesData + std::string(PrivateLink) + Signature(aesData);
}

std::optional<std::string> MSGInfo::Open(std::string_view frame) const {
  // Base64 has no colon, so the first link found is the one that ends the body.
  const size_t link = frame.find(PrivateLink);
  if (link == std::string_view::npos) return std::nullopt;
  const std::string_view aesData = frame.substr(0, link);
  if (!SameSecret(frame.substr(link + PrivateLink.size()), Signature(aesData))) return std::nullopt;
  return Aes::AesDecrypt(aesData, AESKey, AESIV);
}

}  // namespace wuguan
