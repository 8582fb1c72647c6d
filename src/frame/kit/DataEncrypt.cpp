#include "frame/kit/DataEncrypt.h"

#include <algorithm>
#include <array>

namespace wuguan {
namespace {

constexpr std::size_t kBlock = Des::kBlockSize;
constexpr char kDigits[] = "0123456789ABCDEF";

// The value of each hexadecimal digit, and -1 for any other byte.
constexpr auto kDigitValues = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (signed char value = 0; value < 16; ++value) {
    values[kDigits[value]] = values["0123456789abcdef"[value]] = value;
  }
  return values;
}();

}  // namespace

std::string DataEncrypt::DesEncrypt(std::string_view text) const {
  const std::size_t padding = kBlock - text.size() % kBlock;
  std::string bytes(text);
  bytes.append(padding, static_cast<char>(padding));
  des_.Encrypt(bytes);

  std::string encoded(bytes.size() * 2, '\0');
  char* digit = encoded.data();
  for (const unsigned char byte : bytes) {
    *digit++ = kDigits[byte >> 4];
    *digit++ = kDigits[byte & 15];
  }
  return encoded;
}

std::string DataEncrypt::DesEncrypt(std::string_view text, std::string_view earlier,
                                    std::string_view earlierEncoded) const {
  const auto padded = [](std::string_view plain) {
    std::string bytes(plain);
    const std::size_t padding = kBlock - plain.size() % kBlock;
    bytes.append(padding, static_cast<char>(padding));
    return bytes;
  };
  const std::string before = padded(earlier);
  if (earlierEncoded.size() != before.size() * 2) return DesEncrypt(text);
  std::string bytes = padded(text);
  std::string encoded(bytes.size() * 2, '\0');
  const auto upperHex = [](std::string_view digits) {
    return std::ranges::all_of(digits,
                               [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
  };
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    const std::string_view block = std::string_view(bytes).substr(at, kBlock);
    const std::string_view kept = earlierEncoded.substr(std::min(at * 2, earlierEncoded.size()), kBlock * 2);
    if (at < before.size() && block == std::string_view(before).substr(at, kBlock) && upperHex(kept)) {
      std::ranges::copy(kept, encoded.begin() + static_cast<std::ptrdiff_t>(at * 2));
      continue;
    }
    std::array<char, kBlock> cipher;
    std::ranges::copy(block, cipher.begin());
    des_.Encrypt(cipher);
    char* digit = encoded.data() + at * 2;
    for (const char c : cipher) {
      const auto byte = static_cast<unsigned char>(c);
      *digit++ = kDigits[byte >> 4];
      *digit++ = kDigits[byte & 15];
    }
  }
  return encoded;
}

std::string DataEncrypt::DesDecrypt(std::string_view encoded) const {
  std::string plain;
  Decrypt(encoded, plain);
  return plain;
}

std::optional<std::string> DataEncrypt::TryDecrypt(std::string_view encoded) const {
  std::string plain;
  if (!Decrypt(encoded, plain)) return std::nullopt;
  return plain;
}

bool DataEncrypt::Decrypt(std::string_view encoded, std::string& plain) const {
  plain.resize(encoded.size() / 2);
  const auto* digit = reinterpret_cast<const unsigned char*>(encoded.data());
  for (char& byte : plain) {
    const int high = kDigitValues[*digit++];
    const int low = kDigitValues[*digit++];
    if (high < 0 || low < 0) {
      plain.clear();
      return false;
    }
    byte = static_cast<char>(high << 4 | low);
  }

  const std::size_t whole = plain.size() - plain.size() % kBlock;
  const bool complete = whole == plain.size();
  plain.resize(whole);
  if (plain.empty()) return false;
  des_.Decrypt(plain);

  const char last = plain.back();
  const auto padding = static_cast<unsigned char>(last);
  const bool sound = complete && padding >= 1 && padding <= kBlock &&
                     std::all_of(plain.end() - padding, plain.end(), [last](char c) { return c == last; });
  plain.resize(whole - (sound ? padding : kBlock));
  return sound;
}

}  // namespace wuguan
