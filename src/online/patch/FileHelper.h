// File chores of the patch downloader. None of them throws: a failure is logged, and the result is false.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/patch/ABFileInfo.h"

namespace wuguan::FileHelper {

using Path = std::filesystem::path;

enum class SearchOption { TopDirectoryOnly, AllDirectories };

Path CurrentDirectory();
bool IsFileExist(const Path& path);
bool IsDirectoryExist(const Path& path);
std::optional<int64_t> GetFileSize(const Path& path);

// Whether a name from outside, put behind a folder, names a file inside that folder.
bool StaysInsideFolder(std::string_view name);

// The files that end in `suffix` (all of them for an empty one), sorted; names with ".meta" are left out.
std::vector<Path> GetAllChildFiles(const Path& path, std::string suffix, SearchOption option);

bool CreateDirectory(const Path& path);
bool CreateDirectoryFromFile(const Path& path);
bool DeleteDirectory(const Path& path);
bool DeleteFile(const Path& path);

bool CopyFileTo(const Path& source, const Path& dest);
// `suffix` ignores case. A `filter` that returns true skips the folder or file that it is given.
bool CopyDirectory(const Path& source, const Path& dest, std::string_view suffix = {},
                   const std::function<bool(const Path&)>& filter = {});
// Deletes the files in `checkPath` whose names `srcPath` does not have.
bool RidOfUnNecessaryFile(const Path& srcPath, const Path& checkPath);

// A failure leaves the old file as it was.
[[nodiscard]] bool SaveBytesToFile(std::string_view bytes, const Path& path);
[[nodiscard]] bool SaveTextToFile(std::string_view text, const Path& path);
std::optional<std::string> ReadBytesFromFile(const Path& path);
std::string ReadTextFromFile(const Path& path, std::string defaultValue = {});

// MD5 lists: lines of "name:md5:raw size:compressed size". A line of another form is skipped. A list longer
// than these, far beyond the bundles of any patch, reads as empty.
inline constexpr std::size_t kLongestMd5List = std::size_t{16} << 20;
inline constexpr std::ptrdiff_t kMostMd5Entries = 200'000;
std::string GenABFileListMd5String(const std::vector<ABFileInfo>& list);
std::string GenABFileDicMd5String(const ABFileDictionary& dictionary);
ABFileDictionary ReadABMD5FromText(std::string_view text);
ABFileDictionary ReadAbMD5Info(const Path& path);

// Lines of "name:md5".
std::map<std::string, std::string> ReadMD5FromText(std::string_view text);
std::map<std::string, std::string> ReadMD5Info(const Path& path);

}  // namespace wuguan::FileHelper
