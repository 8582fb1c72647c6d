#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace wuguan {

// The DES block cipher with its key set up once. Safe to share between threads.
class Des {
 public:
  static constexpr std::size_t kBlockSize = 8;
  static constexpr std::size_t kKeySize = 8;

  explicit Des(std::string_view key);

  // Each block on its own, in place. The length is a multiple of the block size.
  void Encrypt(std::span<char> blocks) const;
  void Decrypt(std::span<char> blocks) const;

 private:
  std::array<std::uint32_t, 32> schedule_{};
};

}  // namespace wuguan
