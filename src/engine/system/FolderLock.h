// Keeps a second copy of the game from playing on the same saves.
#pragma once

#include <filesystem>

namespace wuguan {

// Held for as long as it lives. The system lets it go with the process however that ends, so a lock file left
// by a dead process blocks nothing.
class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Refused };

  // Makes the folder when it is missing.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  Outcome Result() const { return outcome_; }

 private:
  int file_ = -1;
  Outcome outcome_ = Outcome::Refused;
};

}  // namespace wuguan
