// Replaces a file so that whoever reads it, even after a crash or a full disk, finds all of the old bytes or
// all of the new ones.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wuguan {

// The system calls of a replacement, with their usual results: -1 and errno on failure. Tests override them
// to make each one fail in turn.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Create(const char* path);
  virtual std::ptrdiff_t Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Link(const char* existing, const char* added);
  virtual int Rename(const char* from, const char* to);
};

struct FileReplacement {
  std::filesystem::path Target;
  // Where the new bytes are gathered; on the same volume as the target.
  std::filesystem::path Temporary;
  // Where the replaced file is kept; empty to let it go.
  std::filesystem::path Previous{};
};

class FileReplacer {
 public:
  explicit FileReplacer(FileCalls& calls) : calls_(calls) {}

  // Throws std::system_error, and leaves the target as it was, when the bytes cannot be put in its place.
  void Replace(const FileReplacement& paths, std::string_view bytes) const;

 private:
  void WriteSynced(const std::filesystem::path& path, std::string_view bytes) const;
  void KeepPrevious(const FileReplacement& paths) const;

  FileCalls& calls_;
};

// Nothing when the file does not exist. Any other failure throws std::system_error, so that a file which is
// only out of reach is never taken for a missing or a damaged one.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace wuguan
