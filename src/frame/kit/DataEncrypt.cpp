#include "frame/kit/DataEncrypt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

// How many bytes at the start of both are the same; a save's text is long and changes in few places, so this
// compares a word at a time.
std::size_t SameAtStart(std::string_view one, std::string_view other) {
  const std::size_t shorter = std::min(one.size(), other.size());
  std::size_t at = 0;
  for (std::uint64_t left = 0, right = 0; at + sizeof left <= shorter; at += sizeof left) {
    std::memcpy(&left, one.data() + at, sizeof left);
    std::memcpy(&right, other.data() + at, sizeof right);
    if (left != right) break;
  }
  while (at < shorter && one[at] == other[at]) ++at;
  return at;
}

// The same at the end.
std::size_t SameAtEnd(std::string_view one, std::string_view other) {
  const std::size_t shorter = std::min(one.size(), other.size());
  std::size_t same = 0;
  for (std::uint64_t left = 0, right = 0; same + sizeof left <= shorter; same += sizeof left) {
    std::memcpy(&left, one.data() + one.size() - same - sizeof left, sizeof left);
    std::memcpy(&right, other.data() + other.size() - same - sizeof right, sizeof right);
    if (left != right) break;
  }
  while (same < shorter && one[one.size() - same - 1] == other[other.size() - same - 1]) ++same;
  return same;
}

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

// ECB enciphers each block on its own, so a block that is the same at the same place keeps its cipher text:
// every block before the first change, and when the length stays, every block after the last one.
std::string DataEncrypt::DesEncrypt(std::string_view text, std::string_view earlier,
                                    std::string_view earlierEncoded) const {
  const std::size_t blocks = text.size() / kBlock + 1;
  if (earlierEncoded.size() != (earlier.size() / kBlock + 1) * kBlock * 2) return DesEncrypt(text);
  const std::size_t shorter = std::min(text.size(), earlier.size());
  const std::size_t first = SameAtStart(text, earlier);
  // The last block holds the padding, which a change of length changes.
  std::size_t head = std::min(first, shorter - shorter % kBlock) / kBlock;
  std::size_t tail = blocks;
  if (text.size() == earlier.size()) {
    if (first == text.size()) return std::string(earlierEncoded);
    const std::size_t end = text.size() - SameAtEnd(text, earlier);
    tail = (end - 1) / kBlock + 1;
    head = first / kBlock;
  }

  std::string encoded(blocks * kBlock * 2, '\0');
  std::copy_n(earlierEncoded.begin(), head * kBlock * 2, encoded.begin());
  if (tail < blocks) {
    std::copy(earlierEncoded.begin() + static_cast<std::ptrdiff_t>(tail * kBlock * 2), earlierEncoded.end(),
              encoded.begin() + static_cast<std::ptrdiff_t>(tail * kBlock * 2));
  }

  std::string changed(text.substr(head * kBlock, (tail - head) * kBlock));
  const std::size_t padding = kBlock - text.size() % kBlock;
  if (tail == blocks) changed.append(padding, static_cast<char>(padding));
  changed.resize((tail - head) * kBlock);
  des_.Encrypt(changed);
  char* digit = encoded.data() + head * kBlock * 2;
  for (const unsigned char byte : changed) {
    *digit++ = kDigits[byte >> 4];
    *digit++ = kDigits[byte & 15];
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
