#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/system/Des.h"

namespace wuguan {

// The cipher behind the value codec: DES in ECB mode with PKCS#7 padding, written as hexadecimal.
class DataEncrypt {
 public:
  explicit DataEncrypt(std::string_view key) : des_(key) {}

  std::string DesEncrypt(std::string_view text) const;
  // The same as DesEncrypt(text), given an earlier text and exactly what DesEncrypt gave for it: a block of
  // eight bytes that the two share at the same place keeps its cipher text, so that a small change costs
  // little.
  std::string DesEncrypt(std::string_view text, std::string_view earlier,
                         std::string_view earlierEncoded) const;
  // Never raises: a damaged text gives what could be read before its last block.
  std::string DesDecrypt(std::string_view encoded) const;
  // Nothing for a damaged text.
  std::optional<std::string> TryDecrypt(std::string_view encoded) const;

 private:
  bool Decrypt(std::string_view encoded, std::string& plain) const;

  Des des_;
};

}  // namespace wuguan
