#include "engine/system/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace wuguan {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path path = folder / "running.lock";
  // Left by the lock files of earlier versions, and meaningless now.
  std::filesystem::remove(std::filesystem::path(path).concat(".rmlock"), ignored);
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) return;
  if (::flock(file_, LOCK_EX | LOCK_NB) != 0) {
    outcome_ = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Refused;
    ::close(std::exchange(file_, -1));
    return;
  }
  outcome_ = Outcome::Held;
  // For whoever looks: the process that plays.
  const std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(file_, 0) == 0 && ::write(file_, pid.data(), pid.size()) < 0) return;
}

FolderLock::~FolderLock() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace wuguan
