/*
 * Puts Nettle's AES-128-CBC, MD5 and Base64 behind functions that take and return strings of raw
 * bytes. The contexts are local, so calls share no state. A key or IV of the wrong size throws,
 * while cipher text or Base64 that cannot be decoded gives nothing.
 */
#include "engine/system/Cipher.h"

#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/nettle-meta.h>

#include <QRandomGenerator>
#include <array>
#include <stdexcept>

namespace wuguan {
namespace {

const std::uint8_t* In(std::string_view bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }
std::uint8_t* Out(std::string& bytes) { return reinterpret_cast<std::uint8_t*>(bytes.data()); }

std::string Checked(std::string_view keyOrIv) {
  if (keyOrIv.size() != kAesSize) throw std::invalid_argument("an AES key or IV must be 16 bytes");
  return std::string(keyOrIv);
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  aes128_ctx context;
  aes128_set_encrypt_key(&context, In(Checked(key)));
  // Nettle overwrites the IV with the last cipher block as it goes, so it gets a copy.
  std::string chain = Checked(iv);
  // Between 1 and 16, never 0, so that there is always padding to remove. 20 bytes get 12 more,
  // and 16 bytes get a whole block.
  const std::size_t padding = kAesSize - plain.size() % kAesSize;
  std::string bytes = std::string(plain).append(padding, static_cast<char>(padding));
  cbc_encrypt(&context, nettle_aes128.encrypt, kAesSize, Out(chain), bytes.size(), Out(bytes), In(bytes));
  return bytes;
}

std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  aes128_ctx context;
  aes128_set_decrypt_key(&context, In(Checked(key)));
  std::string chain = Checked(iv);
  // Past this check there is at least one block, which back() below relies on.
  if (cipher.empty() || cipher.size() % kAesSize != 0) return std::nullopt;
  std::string bytes(cipher.size(), '\0');
  cbc_decrypt(&context, nettle_aes128.decrypt, kAesSize, Out(chain), bytes.size(), Out(bytes), In(cipher));

  const std::size_t padding = static_cast<unsigned char>(bytes.back());
  // The last byte tells how many were added, and they must all equal it: after a final 0x0c, the
  // last 12 bytes must be 0x0c.
  if (padding == 0 || padding > kAesSize || !bytes.ends_with(std::string(padding, bytes.back()))) {
    return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  // An empty view may hold a null pointer, so it is not passed on.
  if (!bytes.empty()) md5_update(&context, bytes.size(), In(bytes));
  std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
  md5_digest(&context, digest.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), In(bytes));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  base64_decode_ctx context;
  base64_decode_init(&context);
  // This length is an upper bound; the decoder reports the true one, and the string is cut to it.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = 0;
  if (!base64_decode_update(&context, &length, Out(bytes), text.size(), text.data()) ||
      !base64_decode_final(&context)) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->generate());
  return bytes;
}

bool SameSecret(std::string_view left, std::string_view right) {
  // The sizes go first, since memeql_sec reads the same number of bytes from both.
  return left.size() == right.size() && memeql_sec(left.data(), right.data(), left.size());
}

}  // namespace wuguan
