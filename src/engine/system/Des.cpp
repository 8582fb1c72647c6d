/*
 * Runs Nettle's DES on a key schedule that the constructor fills and the other methods only read.
 */
#include "engine/system/Des.h"

#include <nettle/des.h>

#include <stdexcept>

namespace wuguan {

Des::Des(std::string_view key) {
  // Nettle gets the array as if it were a des_ctx, so the sizes must match; if they ever differ,
  // the build stops here.
  static_assert(sizeof(des_ctx) == sizeof(schedule_));
  if (key.size() != kKeySize) throw std::invalid_argument("a DES key has eight bytes");
  des_set_key(reinterpret_cast<des_ctx*>(schedule_.data()), reinterpret_cast<const uint8_t*>(key.data()));
}

void Des::Encrypt(std::span<char> blocks) const {
  auto* bytes = reinterpret_cast<uint8_t*>(blocks.data());
  des_encrypt(reinterpret_cast<const des_ctx*>(schedule_.data()), blocks.size(), bytes, bytes);
}

void Des::Decrypt(std::span<char> blocks) const {
  auto* bytes = reinterpret_cast<uint8_t*>(blocks.data());
  des_decrypt(reinterpret_cast<const des_ctx*>(schedule_.data()), blocks.size(), bytes, bytes);
}

}  // namespace wuguan
