// Containers keyed by text that are searched by string views, without making a string for each search.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace wuguan {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using TextKeyedMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
using TextKeyedSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

// What was worked out from texts that come again and again, kept for up to kMost of them: past that, all are
// forgotten at once, so that texts which never come back cannot pile up.
template <class Value, std::size_t kMost>
class TextMemo {
 public:
  // Null for a text not kept.
  const Value* Find(std::string_view text) const {
    const auto kept = values_.find(text);
    return kept == values_.end() ? nullptr : &kept->second;
  }

  void Keep(std::string_view text, Value value) {
    if (values_.size() >= kMost) values_.clear();
    values_.insert_or_assign(std::string(text), std::move(value));
  }

 private:
  TextKeyedMap<Value> values_;
};

}  // namespace wuguan
