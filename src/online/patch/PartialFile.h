// A file in the making: it grows under the name "TARGET.temp" and replaces its target in one step, so the
// target is always whole. Every failure throws std::system_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace wuguan {

class PartialFile {
 public:
  static constexpr char kSuffix[] = ".temp";

  static std::filesystem::path PathFor(const std::filesystem::path& target);

  // Goes on at the end of what an earlier attempt has left.
  explicit PartialFile(std::filesystem::path target);
  ~PartialFile();
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  int64_t Length() const { return length_; }

  void Restart();
  void Append(std::string_view bytes);
  void MoveIntoPlace();

 private:
  [[noreturn]] void Fail() const;

  const std::filesystem::path target_;
  int descriptor_ = -1;
  int64_t length_ = 0;
};

}  // namespace wuguan
