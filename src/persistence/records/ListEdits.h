// The small, checked edits that the records make to their lists and counters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace wuguan {

// Counts stop at the 32-bit limits and never wrap.
inline int ClampToInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void AddTo(int& count, std::int64_t amount) { count = ClampToInt(count + amount); }

bool HasIndex(const auto& list, std::int64_t index) {
  return index >= 0 && std::cmp_less(index, list.size());
}

bool Contains(const auto& list, const auto& entry) { return std::ranges::find(list, entry) != list.end(); }

template <class T>
void PadTo(std::vector<T>& list, std::size_t size, const std::type_identity_t<T>& filler = {}) {
  if (list.size() < size) list.resize(size, filler);
}

// Removes the first entry that equals `wanted`, or whose member `key` does. False when there is none.
template <class T, class Key = std::identity>
bool RemoveFirst(std::vector<T>& list, const auto& wanted, Key key = {}) {
  const auto entry = std::ranges::find(list, wanted, key);
  if (entry == list.end()) return false;
  list.erase(entry);
  return true;
}

}  // namespace wuguan
