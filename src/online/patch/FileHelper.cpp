#include "online/patch/FileHelper.h"

#include <algorithm>
#include <fstream>

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "online/patch/PartialFile.h"

namespace wuguan::FileHelper {
namespace {

namespace fs = std::filesystem;

template <typename Chore>
bool Attempt(Chore chore) {
  try {
    chore();
    return true;
  } catch (const fs::filesystem_error& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

// The non-empty pieces of each line.
std::vector<std::vector<std::string_view>> Rows(std::string_view text) {
  std::vector<std::vector<std::string_view>> rows;
  for (std::string_view line : SplitText(text, "\n")) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::erase(rows.emplace_back(SplitText(line, ":")), std::string_view());
  }
  return rows;
}

}  // namespace

Path CurrentDirectory() {
  Path path;
  Attempt([&] { path = fs::current_path(); });
  return path;
}

bool IsFileExist(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsDirectoryExist(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<int64_t> GetFileSize(const Path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  return error ? std::nullopt : std::optional(static_cast<int64_t>(size));
}

bool StaysInsideFolder(std::string_view name) {
  const auto unsafe = [](unsigned char letter) { return letter == '\\' || letter < ' '; };
  // An absolute name begins with an empty step.
  const auto goesNowhereOrUp = [](std::string_view step) {
    return step.empty() || step == "." || step == "..";
  };
  return !name.empty() && std::ranges::none_of(name, unsafe) &&
         std::ranges::none_of(SplitText(name, "/"), goesNowhereOrUp);
}

std::vector<Path> GetAllChildFiles(const Path& path, std::string suffix, SearchOption option) {
  if (!suffix.empty() && !suffix.starts_with('.')) suffix.insert(0, 1, '.');
  std::vector<Path> files;
  if (!IsDirectoryExist(path)) return files;
  Attempt([&] {
    for (fs::recursive_directory_iterator entry(path), end; entry != end; ++entry) {
      if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
      const std::string name = entry->path().filename();
      if (entry->is_regular_file() && name.ends_with(suffix) && name.find(".meta") == std::string::npos) {
        files.push_back(entry->path());
      }
    }
  });
  std::ranges::sort(files);
  return files;
}

bool CreateDirectory(const Path& path) {
  return Attempt([&] { fs::create_directories(path); });
}

bool CreateDirectoryFromFile(const Path& path) {
  return !path.has_parent_path() || CreateDirectory(path.parent_path());
}

bool DeleteDirectory(const Path& path) {
  return !IsDirectoryExist(path) || Attempt([&] { fs::remove_all(path); });
}

bool DeleteFile(const Path& path) {
  return !IsFileExist(path) || Attempt([&] { fs::remove(path); });
}

bool CopyFileTo(const Path& source, const Path& dest) {
  // Read first, so that a source that is missing, or is `dest` itself, costs nothing.
  const auto bytes = ReadBytesFromFile(source);
  if (!bytes) Log::Error("无法读取文件：{0}", source.string());
  return bytes && SaveBytesToFile(*bytes, dest);
}

bool CopyDirectory(const Path& source, const Path& dest, std::string_view suffix,
                   const std::function<bool(const Path&)>& filter) {
  if (filter && filter(source)) return true;
  bool copied = CreateDirectory(dest);
  const bool listed = Attempt([&] {
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
      const Path name = entry.path().filename();
      if (entry.is_directory()) {
        copied &= CopyDirectory(entry, dest / name, suffix, filter);
      } else if (LowerCase(name.string()).ends_with(LowerCase(suffix)) && !(filter && filter(entry))) {
        copied &= CopyFileTo(entry, dest / name);
      }
    }
  });
  return listed && copied;
}

bool RidOfUnNecessaryFile(const Path& srcPath, const Path& checkPath) {
  Log::Info("RidOfUnNecessaryFile, srcPath:{0}, checkPath:{1}", srcPath.string(), checkPath.string());
  if (!IsDirectoryExist(srcPath)) {
    Log::Info("参考路径不存在，删除目标路径整个目录");
    return DeleteDirectory(checkPath) && CreateDirectory(checkPath);
  }
  bool deleted = true;
  for (const Path& file : GetAllChildFiles(checkPath, "", SearchOption::TopDirectoryOnly)) {
    if (IsFileExist(srcPath / file.filename())) continue;
    Log::Info("删除多余文件：{0}", file.string());
    deleted &= DeleteFile(file);
  }
  Log::Info("清除完成！");
  return deleted;
}

bool SaveBytesToFile(std::string_view bytes, const Path& path) {
  try {
    PartialFile file(path);
    file.Restart();
    file.Append(bytes);
    file.MoveIntoPlace();
    return true;
  } catch (const std::system_error& error) {
    Log::Error("FileHelper.SaveBytesToFile,exception:{0}", error.what());
    DeleteFile(PartialFile::PathFor(path));
    return false;
  }
}

bool SaveTextToFile(std::string_view text, const Path& path) { return SaveBytesToFile(text, path); }

std::optional<std::string> ReadBytesFromFile(const Path& path) {
  const auto size = GetFileSize(path);
  if (!size) return std::nullopt;
  std::string bytes(static_cast<size_t>(*size), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), *size)) return std::nullopt;
  return bytes;
}

std::string ReadTextFromFile(const Path& path, std::string defaultValue) {
  return ReadBytesFromFile(path).value_or(std::move(defaultValue));
}

std::string GenABFileListMd5String(const std::vector<ABFileInfo>& list) {
  std::string text;
  for (const ABFileInfo& info : list) {
    text += fmt::format("{0}:{1}:{2}:{3}\n", info.filename, info.md5, info.rawSize, info.compressSize);
  }
  return text;
}

std::string GenABFileDicMd5String(const ABFileDictionary& dictionary) {
  return GenABFileListMd5String(dictionary.Values());
}

ABFileDictionary ReadABMD5FromText(std::string_view text) {
  constexpr size_t kPieces = 4;
  ABFileDictionary dictionary;
  if (text.size() > kLongestMd5List || std::ranges::count(text, '\n') > kMostMd5Entries) {
    Log::Error("MD5列表过长，不予读取（{}字节）", text.size());
    return dictionary;
  }
  for (const auto& row : Rows(text)) {
    if (row.size() != kPieces) continue;
    const auto rawSize = ParseNumber<int32_t>(row[2]);
    const auto compressSize = ParseNumber<int32_t>(row[3]);
    if (!rawSize || !compressSize || *compressSize < 0) continue;
    dictionary.Put({std::string(row[0]), std::string(row[1]), *rawSize, *compressSize});
  }
  return dictionary;
}

ABFileDictionary ReadAbMD5Info(const Path& path) { return ReadABMD5FromText(ReadTextFromFile(path)); }

std::map<std::string, std::string> ReadMD5FromText(std::string_view text) {
  std::map<std::string, std::string> dictionary;
  if (text.size() > kLongestMd5List || std::ranges::count(text, '\n') > kMostMd5Entries) {
    Log::Error("MD5列表过长，不予读取（{}字节）", text.size());
    return dictionary;
  }
  for (const auto& row : Rows(text)) {
    if (row.size() == 2) dictionary[std::string(row[0])] = row[1];
  }
  return dictionary;
}

std::map<std::string, std::string> ReadMD5Info(const Path& path) {
  return ReadMD5FromText(ReadTextFromFile(path));
}

}  // namespace wuguan::FileHelper
