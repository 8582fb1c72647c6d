// Replaces a file so that whoever reads it, even after a crash, a power cut or a full disk, finds all of the
// old bytes or all of the new ones.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// The system calls that change files, with their usual results: -1 and errno on failure. Tests override them
// to make each one fail in turn, or to keep track of what a power cut would leave.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  // A new or emptied file, open for writing.
  virtual int Create(const char* path);
  // A file, new or not, cut to `length` bytes and open for writing from there on.
  virtual int Extend(const char* path, off_t length);
  // A file or a folder, open only to be synced.
  virtual int OpenToSync(const char* path);
  virtual std::ptrdiff_t Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Link(const char* existing, const char* added);
  virtual int Rename(const char* from, const char* to);
  // A file, not a folder.
  virtual int Remove(const char* path);
  virtual int MakeFolder(const char* path);
};

struct FileReplacement {
  std::filesystem::path Target;
  // Where the new bytes are gathered; on the same volume as the target.
  std::filesystem::path Temporary;
  // Where the replaced file is kept; empty to let it go.
  std::filesystem::path Previous{};
};

enum class Durability {
  // The replacement survives a power cut once Replace returns.
  Synced,
  // It survives the program, not the machine: whoever asks for this keeps the bytes safe elsewhere and syncs
  // the files later.
  Deferred,
};

class FileReplacer {
 public:
  explicit FileReplacer(FileCalls& calls, Durability durability = Durability::Synced)
      : calls_(calls), durability_(durability) {}

  // Throws std::system_error, and leaves the target as it was, when the bytes cannot be put in its place.
  void Replace(const FileReplacement& paths, std::string_view bytes) const;
  // Writes a whole new file, which may already exist.
  void Write(const std::filesystem::path& path, std::string_view bytes) const;
  // Makes the file's bytes, or the folder's names, survive a power cut. Throws std::system_error.
  void Sync(const std::filesystem::path& path) const;

 private:
  void KeepPrevious(const FileReplacement& paths) const;
  void Synced(const std::filesystem::path& path) const;

  FileCalls& calls_;
  Durability durability_;
};

// Nothing when the file does not exist. Any other failure throws std::system_error, so that a file which is
// only out of reach is never taken for a missing or a damaged one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes all of the bytes to an open file, retrying short writes; 0 or an errno.
int WriteAll(FileCalls& calls, int file, std::string_view bytes);

}  // namespace wuguan
