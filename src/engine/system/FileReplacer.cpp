/*
 * Replaces a file as a whole: the bytes go to a temporary file, the old file gets a second name if
 * one is given, and a rename then puts the new one in place. That order keeps the target complete
 * throughout. FileCalls reports failure as the system does, with a negative result and errno, and
 * FileReplacer turns it into std::system_error.
 */
#include "engine/system/FileReplacer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace wuguan {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunk = 16 * 1024;

[[noreturn]] void Fail(int error, const char* action, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), std::string(action) + " " + path.string());
}

}  // namespace

int FileCalls::Create(const char* path) {
  return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
}
// Opens without truncating, so the first `length` bytes stay, and leaves the position at the end
// of them. A file of 100 bytes with length 60 loses 40, and the next write lands at 60; a shorter
// file is filled up with zeros.
int FileCalls::Extend(const char* path, off_t length) {
  const int file = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, kOwnerOnly);
  if (file < 0) return file;
  if (::ftruncate(file, length) != 0 || ::lseek(file, length, SEEK_SET) != length) {
    // close may change errno, which the caller reads.
    const int error = errno;
    ::close(file);
    errno = error;
    return -1;
  }
  return file;
}
int FileCalls::OpenToSync(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); }
std::ptrdiff_t FileCalls::Write(int file, std::string_view bytes) {
  return ::write(file, bytes.data(), bytes.size());
}
int FileCalls::Sync(int file) { return ::fsync(file); }
int FileCalls::Close(int file) { return ::close(file); }
int FileCalls::Link(const char* existing, const char* added) { return ::link(existing, added); }
int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::Remove(const char* path) { return ::unlink(path); }
int FileCalls::MakeFolder(const char* path) { return ::mkdir(path, 0700); }

// Returns 0 or an errno value. A write may take only part of the bytes: if 4 of 10 are taken, the
// next round offers the other 6.
int WriteAll(FileCalls& calls, int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const std::ptrdiff_t written = calls.Write(file, bytes);
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written == 0) {
      // Nothing written and no error would repeat forever, so it counts as a failure. An
      // interrupted write is simply tried again.
      return EIO;
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

void FileReplacer::Replace(const FileReplacement& paths, std::string_view bytes) const {
  try {
    Write(paths.Temporary, bytes);
    if (!paths.Previous.empty()) KeepPrevious(paths);
    // A rename works only within one file system, so both paths must lie on the same one.
    if (calls_.Rename(paths.Temporary.c_str(), paths.Target.c_str()) != 0) {
      Fail(errno, "cannot replace", paths.Target);
    }
  } catch (const std::system_error&) {
    // The rename is the last step that can fail in here, so the target still holds its old
    // content.
    calls_.Remove(paths.Temporary.c_str());
    throw;
  }
  // A name that the folder has not synced may be gone after a power cut, whatever the file holds.
  Synced(paths.Target.parent_path());
  // The rename took a name out of this folder too. A sync that fails here or above throws, but the
  // new file is already in place.
  if (paths.Temporary.parent_path() != paths.Target.parent_path()) Synced(paths.Temporary.parent_path());
}

// The bytes go straight to the system, so there is no buffer whose flush could fail unseen.
void FileReplacer::Write(const std::filesystem::path& path, std::string_view bytes) const {
  const int file = calls_.Create(path.c_str());
  if (file < 0) Fail(errno, "cannot create", path);
  int error = WriteAll(calls_, file, bytes);
  if (error == 0 && durability_ == Durability::Synced && calls_.Sync(file) != 0) error = errno;
  // The file is closed whatever happened before, and the first error is the one that is reported.
  if (calls_.Close(file) != 0 && error == 0) error = errno;
  if (error != 0) Fail(error, "cannot write", path);
}

void FileReplacer::Sync(const std::filesystem::path& path) const {
  const int file = calls_.OpenToSync(path.c_str());
  if (file < 0) Fail(errno, "cannot open", path);
  int error = calls_.Sync(file) != 0 ? errno : 0;
  if (calls_.Close(file) != 0 && error == 0) error = errno;
  if (error != 0) Fail(error, "cannot sync", path);
}

void FileReplacer::Synced(const std::filesystem::path& path) const {
  if (durability_ == Durability::Synced) Sync(path);
}

// A second name keeps the old file without there ever being a moment at which the target is missing.
void FileReplacer::KeepPrevious(const FileReplacement& paths) const {
  // A link cannot take a name that exists, so the older copy goes first. Having none is no error.
  if (calls_.Remove(paths.Previous.c_str()) != 0 && errno != ENOENT) {
    Fail(errno, "cannot remove", paths.Previous);
  }
  // ENOENT means that there is no target yet, as on a first write, so there is nothing to keep.
  if (calls_.Link(paths.Target.c_str(), paths.Previous.c_str()) == 0 || errno == ENOENT) return;
  // Some volumes have no hard links.
  if (const auto bytes = ReadWholeFile(paths.Target)) Write(paths.Previous, *bytes);
}

// Gives nothing only when the file does not exist; an empty file gives an empty string, and other
// failures throw.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(errno, "cannot open", path);
  }

  std::string bytes;
  std::array<char, kReadChunk> chunk;
  int error = 0;
  while (error == 0) {
    const ssize_t count = ::read(file, chunk.data(), chunk.size());
    if (count == 0) break;
    if (count > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  ::close(file);
  if (error != 0) Fail(error, "cannot read", path);
  return bytes;
}

}  // namespace wuguan
