// Declares the fields of a saved record. One line gives a field its type, its name, its default and its place
// in the JSON:
//
//   struct SettingSave {
//     WUGUAN_FIELD(bool, MusicBgm, true);
//     WUGUAN_FIELD(bool, MusicEffect, true);
//   };
//
// The record stays a plain aggregate. RecordJson.h walks the fields, and only the few sources that include it
// pay for the mapping.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wuguan {

// What a plain text or list is written as null for. A field that tells null from empty is a std::optional.
enum class Nulls { Never, WhenEmpty, ForEmptyEntries };

template <class T>
struct SavedField {
  std::string_view Key;
  T& Value;
  Nulls WrittenNull;
};

// Fields are found by the source line that declares them, which also gives their order.
inline constexpr int kSavedFieldLines = 128;

template <int Line>
struct FieldOnLine {
  static_assert(Line < kSavedFieldLines, "declare the record nearer to the top of its file");
};

// The entries of a list that may be absent.
template <class T>
std::vector<T> OrEmpty(const std::optional<std::vector<T>>& list) {
  return list.value_or(std::vector<T>());
}

}  // namespace wuguan

#define WUGUAN_DECLARE_FIELD(Rule, Type, Name, ...)                                                       \
  static auto DescribeField(::wuguan::FieldOnLine<__LINE__>, auto& record) {                              \
    return ::wuguan::SavedField<std::remove_reference_t<decltype((record.Name))>>{#Name, record.Name,     \
                                                                                  ::wuguan::Nulls::Rule}; \
  }                                                                                                       \
  Type Name { __VA_ARGS__ }

// A field, with its default when that is not zero or empty.
#define WUGUAN_FIELD(...) WUGUAN_DECLARE_FIELD(Never, __VA_ARGS__)
// A text or list for which empty means "none", and is stored as null.
#define WUGUAN_FIELD_OR_NULL(...) WUGUAN_DECLARE_FIELD(WhenEmpty, __VA_ARGS__)
// A list of texts whose empty entries are stored as null.
#define WUGUAN_FIELD_WITH_GAPS(...) WUGUAN_DECLARE_FIELD(ForEmptyEntries, __VA_ARGS__)
