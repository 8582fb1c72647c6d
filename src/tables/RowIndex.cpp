/*
 * A map answers lookups while a vector keeps the order of adding, and RowGroups uses such an index
 * to number its groups.
 */
#include "tables/RowIndex.h"

namespace wuguan {

bool RowIndex::Add(std::string_view key, int position) {
  if (!positions_.emplace(key, position).second) return false;
  keys_.emplace_back(key);
  return true;
}

int RowIndex::Find(std::string_view key) const {
  const auto found = positions_.find(key);
  return found == positions_.end() ? -1 : found->second;
}

void RowGroups::Add(std::string_view key, int position) {
  // The new key's number is the current group count, so its empty group must be appended at once.
  if (groupOfKey_.Add(key, static_cast<int>(groups_.size()))) groups_.emplace_back();
  groups_[groupOfKey_.Find(key)].push_back(position);
}

const std::vector<int>* RowGroups::Find(std::string_view key) const {
  const int group = groupOfKey_.Find(key);
  return group < 0 ? nullptr : &groups_[group];
}

}  // namespace wuguan
