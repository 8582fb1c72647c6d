// A map from text to text that keeps its entries in the order they were added, as the save files do.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wuguan {

class TextMap {
 public:
  using Entry = std::pair<std::string, std::string>;

  // Null when the key is absent.
  const std::string* Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    return entry == entries_.end() ? nullptr : &entry->second;
  }

  void Set(std::string_view key, std::string value) {
    const auto entry = std::ranges::find(entries_, key, &Entry::first);
    if (entry == entries_.end()) {
      entries_.emplace_back(key, std::move(value));
    } else {
      entry->second = std::move(value);
    }
  }

  // False when the key was absent.
  bool Remove(std::string_view key) {
    return std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; }) > 0;
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  bool operator==(const TextMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace wuguan
