// A line of an MD5 list, and the list: which files a version consists of.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wuguan {

struct ABFileInfo {
  std::string filename;
  std::string md5;
  int32_t rawSize = 0;
  int32_t compressSize = 0;  // the bytes to download

  bool operator==(const ABFileInfo&) const = default;
};

// Entries by file name, in the order in which they were first put.
class ABFileDictionary {
 public:
  const ABFileInfo* Find(std::string_view filename) const {
    const auto found = std::ranges::find(entries_, filename, &ABFileInfo::filename);
    return found == entries_.end() ? nullptr : &*found;
  }

  // Replaces an entry of the same name.
  void Put(ABFileInfo info) {
    const auto found = std::ranges::find(entries_, info.filename, &ABFileInfo::filename);
    (found == entries_.end() ? entries_.emplace_back() : *found) = std::move(info);
  }

  void Remove(std::string_view filename) {
    std::erase_if(entries_, [&](const ABFileInfo& info) { return info.filename == filename; });
  }

  const std::vector<ABFileInfo>& Values() const { return entries_; }

 private:
  std::vector<ABFileInfo> entries_;
};

}  // namespace wuguan
