// A line of an MD5 list, and the list: which files a version consists of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/TextKeyed.h"

namespace wuguan {

struct ABFileInfo {
  std::string filename;
  std::string md5;
  int32_t rawSize = 0;
  int32_t compressSize = 0;  // the bytes to download

  bool operator==(const ABFileInfo&) const = default;
};

// Entries by file name, in the order in which they were first put. Lookups go through an index, since a
// list may name many thousands of files and is searched once for each of them.
class ABFileDictionary {
 public:
  const ABFileInfo* Find(std::string_view filename) const {
    const auto found = index_.find(filename);
    return found == index_.end() ? nullptr : &entries_[found->second];
  }

  // Replaces an entry of the same name.
  void Put(ABFileInfo info) {
    if (const auto found = index_.find(info.filename); found != index_.end()) {
      entries_[found->second] = std::move(info);
      return;
    }
    index_.emplace(info.filename, entries_.size());
    entries_.push_back(std::move(info));
  }

  void Remove(std::string_view filename) {
    const auto found = index_.find(filename);
    if (found == index_.end()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(found->second));
    index_.clear();
    for (std::size_t position = 0; position < entries_.size(); ++position)
      index_.emplace(entries_[position].filename, position);
  }

  const std::vector<ABFileInfo>& Values() const { return entries_; }

 private:
  std::vector<ABFileInfo> entries_;
  TextKeyedMap<std::size_t> index_;
};

}  // namespace wuguan
