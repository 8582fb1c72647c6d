// The secrets that the game shares with its server, and the frame that they put around a message:
// Base64(AES(json)) + "::::md5::::" + signature. The peer dictates the fixed IV and MD5. Never log these.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

struct MSGInfo {
  static constexpr std::string_view PrivateLink = "::::md5::::";

  std::string AESKey;
  std::string AESIV;
  std::string PrivateKey;

  // Raises StartFailure when the key or the IV is not sixteen characters.
  static MSGInfo FromSettings();

  std::string Signature(std::string_view aesData) const;

  // The frame of a JSON text.
  std::string Seal(std::string_view json) const;

  // The text inside a frame; nothing when the signature is wrong or missing, or the body does not decrypt.
  std::optional<std::string> Open(std::string_view frame) const;
};

}  // namespace wuguan
