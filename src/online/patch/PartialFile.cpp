#include "online/patch/PartialFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace wuguan {

namespace fs = std::filesystem;

fs::path PartialFile::PathFor(const fs::path& target) { return target.string() + kSuffix; }

PartialFile::PartialFile(fs::path target) : target_(std::move(target)) {
  constexpr mode_t kReadAndWrite = 0666;
  if (target_.has_parent_path()) fs::create_directories(target_.parent_path());
  descriptor_ = open(PathFor(target_).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kReadAndWrite);
  if (descriptor_ < 0) Fail();
  length_ = std::max<int64_t>(lseek(descriptor_, 0, SEEK_END), 0);
}

PartialFile::~PartialFile() { close(descriptor_); }

void PartialFile::Restart() {
  if (ftruncate(descriptor_, 0) != 0) Fail();
  length_ = 0;
}

void PartialFile::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail();
    length_ += count;
    bytes.remove_prefix(static_cast<size_t>(count));
  }
}

void PartialFile::MoveIntoPlace() {
  if (fsync(descriptor_) != 0) Fail();
  fs::rename(PathFor(target_), target_);
}

void PartialFile::Fail() const {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), PathFor(target_));
}

}  // namespace wuguan
