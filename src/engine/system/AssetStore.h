#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuguan {

// The files of the mounted bundles, by path. Paths ignore case.
class AssetStore {
 public:
  AssetStore() = default;
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;
  ~AssetStore();

  // Mounts the bundles that `shipped` lists, each from `updates` when that folder has one of its name.
  // Raises StartFailure when one is missing.
  void Mount(const std::filesystem::path& shipped, const std::filesystem::path& updates);

  // The bytes stay valid for as long as the store lives.
  std::optional<std::string_view> Read(std::string_view path) const;
  // The same bytes, mapped again from the bundle so that they stay valid for the rest of the process, for
  // what Qt keeps beyond any one run. They are read from the disk only as they are used.
  std::optional<std::string_view> ReadForProcess(std::string_view path) const;
  // Lets the system take back the memory of bytes that Read returned and that have been decoded. They stay
  // valid, and come back from the bundle when they are read again.
  static void Release(std::string_view bytes);
  // The same for the pages of every font file that the process has mapped, which are read again from the
  // files when a glyph that is not yet drawn needs them.
  static void ReleaseFonts();
  // The same for every page of the mounted bundles. The system maps a file's pages in runs as large as it
  // holds them, so one small picture that is read can bring in many of its neighbours, which stay after
  // Release. What is read again comes back from the files.
  static void ReleaseBundles();

  // Where a bundle lies in memory.
  struct Mapping {
    void* data = nullptr;
    std::size_t size = 0;
  };

 private:
  std::vector<Mapping> mounted_;
  std::vector<std::filesystem::path> paths_;
};

}  // namespace wuguan
