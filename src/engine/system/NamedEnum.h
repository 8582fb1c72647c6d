/*
 * Builds an enumeration and its table of names from one list, so the two cannot drift apart. An
 * enumerator's number is its index in the table.
 */
#pragma once

// Enumerations, numbered from 0, whose names are known at run time.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/system/Text.h"

// Each comma in the list needs white space after it, since the split looks for ", ". An explicit
// value such as A = 3 would end up in the name and upset the numbering.
#define NAMED_ENUM(Enum, ...)                                                         \
  enum class Enum { __VA_ARGS__ };                                                    \
  inline const std::vector<std::string_view>& NamesOf(Enum) {                         \
    static const std::vector<std::string_view> names = SplitText(#__VA_ARGS__, ", "); \
    return names;                                                                     \
  }                                                                                   \
  static_assert(true)

namespace wuguan {

// Empty for a number that has no name.
template <class Enum>
std::string_view NameOf(Enum value) {
  // A negative value turns into a huge index and so gets the empty name.
  const auto index = static_cast<std::size_t>(value);
  return index < NamesOf(value).size() ? NamesOf(value)[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
  const auto& names = NamesOf(Enum{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace wuguan
