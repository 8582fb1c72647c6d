#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/TextKeyed.h"

namespace wuguan {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// From a key to one row position. Keys keep the order in which they were added.
class RowIndex {
 public:
  // False, and no change, when the key is there already.
  bool Add(std::string_view key, int position);
  // -1 for a key that is not there.
  int Find(std::string_view key) const;
  const std::vector<std::string>& Keys() const { return keys_; }

 private:
  std::vector<std::string> keys_;
  TextKeyedMap<int> positions_;
};

// From a key to the positions of all its rows. Keys keep the order of their first appearance.
class RowGroups {
 public:
  void Add(std::string_view key, int position);
  // Null for a key that is not there.
  const std::vector<int>* Find(std::string_view key) const;
  const std::vector<std::string>& Keys() const { return groupOfKey_.Keys(); }

 private:
  RowIndex groupOfKey_;
  std::vector<std::vector<int>> groups_;
};

}  // namespace wuguan
