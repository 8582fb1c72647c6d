// Maps values to the JSON of the save files and back: numbers, enumerations, texts, lists, and every record
// whose fields are declared with the macros of SavedField.h. Include it from sources, not from headers.
#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "persistence/store/JsonReader.h"
#include "persistence/store/JsonWriter.h"
#include "persistence/store/SavedField.h"
#include "persistence/store/TextMap.h"

namespace wuguan {

// How a type is written and read. The general form is a record's; a type from a lower layer specialises it.
template <class T>
struct JsonForm;

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  JsonForm<T>::Write(writer, value);
}

template <class T>
T ReadJson(JsonReader json) {
  return JsonForm<T>::Read(json);
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  WriteJson(writer, value);
  return writer.Take();
}

// Throws JsonMismatch for a member that names no field, and for a value of the wrong kind.
template <class T>
T FromJson(std::string_view json) {
  T value{};
  JsonReader::Parse(json, [&value](JsonReader top) { value = ReadJson<T>(top); });
  return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view json) {
  try {
    return FromJson<T>(json);
  } catch (const JsonMismatch&) {
    return std::nullopt;
  }
}

template <>
struct JsonForm<bool> {
  static void Write(JsonWriter& writer, bool value) { writer.Bool(value); }
  static bool Read(JsonReader json) { return json.Bool(); }
};

template <class T>
requires std::same_as<T, int> || std::is_enum_v<T>
struct JsonForm<T> {
  static void Write(JsonWriter& writer, T value) { writer.Int(static_cast<int>(value)); }
  static T Read(JsonReader json) { return static_cast<T>(json.Int()); }
};

template <>
struct JsonForm<double> {
  static void Write(JsonWriter& writer, double value) { writer.Double(value); }
  static double Read(JsonReader json) { return json.Double(); }
};

template <>
struct JsonForm<std::string> {
  static void Write(JsonWriter& writer, const std::string& text) { writer.Text(text); }
  static std::string Read(JsonReader json) { return json.IsNull() ? std::string() : json.Text(); }
};

template <class T>
struct JsonForm<std::optional<T>> {
  static void Write(JsonWriter& writer, const std::optional<T>& value) {
    value ? WriteJson(writer, *value) : writer.Null();
  }
  static std::optional<T> Read(JsonReader json) {
    if (json.IsNull()) return std::nullopt;
    return ReadJson<T>(json);
  }
};

template <class T>
struct JsonForm<std::vector<T>> {
  static void Write(JsonWriter& writer, const std::vector<T>& list) {
    writer.BeginArray();
    for (const T& entry : list) WriteJson(writer, entry);
    writer.EndArray();
  }
  static std::vector<T> Read(JsonReader json) {
    std::vector<T> list;
    if (!json.IsNull()) json.ForEachEntry([&list](JsonReader entry) { list.push_back(ReadJson<T>(entry)); });
    return list;
  }
};

// A fixed number of slots; those that the file lacks are empty.
template <class T, std::size_t Size>
struct JsonForm<std::array<T, Size>> {
  static void Write(JsonWriter& writer, const std::array<T, Size>& slots) {
    WriteJson(writer, std::vector<T>(slots.begin(), slots.end()));
  }
  static std::array<T, Size> Read(JsonReader json) {
    auto entries = ReadJson<std::vector<T>>(json);
    if (entries.size() > Size) throw JsonMismatch("more entries than slots");
    std::array<T, Size> slots{};
    std::ranges::move(entries, slots.begin());
    return slots;
  }
};

template <>
struct JsonForm<TextMap> {
  static void Write(JsonWriter& writer, const TextMap& map) {
    writer.BeginObject();
    for (const auto& [key, text] : map) {
      writer.Key(key);
      writer.Text(text);
    }
    writer.EndObject();
  }
  static TextMap Read(JsonReader json) {
    TextMap map;
    if (json.IsNull()) return map;
    json.ForEachMember(
        [&map](const std::string& key, JsonReader text) { map.Set(key, ReadJson<std::string>(text)); });
    return map;
  }
};

template <class T>
bool WrittenAlike(const T& a, const T& b);

namespace json_detail {
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T, std::size_t Size>
inline constexpr bool kIsList<std::array<T, Size>> = true;
}  // namespace json_detail

// Whether two values are written as the same JSON, without writing them: a save compares what it would
// write with what the file holds. Doubles count bit for bit, since 0 and -0 are written apart; a type with
// a form of its own that offers no comparison is written and compared.
template <class T>
bool WrittenAlike(const T& a, const T& b) {
  if constexpr (std::same_as<T, double>) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::is_enum_v<T> ||
                       std::same_as<T, std::string> || std::same_as<T, TextMap>) {
    return a == b;
  } else if constexpr (json_detail::kIsOptional<T>) {
    return a.has_value() == b.has_value() && (!a || WrittenAlike(*a, *b));
  } else if constexpr (json_detail::kIsList<T>) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return WrittenAlike(x, y); });
  } else if constexpr (requires { JsonForm<T>::WrittenAlike(a, b); }) {
    return JsonForm<T>::WrittenAlike(a, b);
  } else {
    return ToJson(a) == ToJson(b);
  }
}

template <class Record>
struct JsonForm {
  static void Write(JsonWriter& writer, const Record& record) {
    writer.BeginObject();
    ForEachField(record, [&writer](auto field) {
      writer.Key(field.Key);
      WriteField(writer, field.Value, field.WrittenNull);
    });
    writer.EndObject();
  }

  static Record Read(JsonReader json) {
    // The declared defaults are a new player's. A member that a stored record lacks is zero.
    Record record{};
    ForEachField(record, []<class T>(SavedField<T> field) { field.Value = T{}; });

    json.ForEachMember([&record](const std::string& key, JsonReader member) {
      bool known = false;
      ForEachField(record, [&]<class T>(SavedField<T> field) {
        if (field.Key != key) return;
        field.Value = ReadJson<T>(member);
        known = true;
      });
      if (!known) throw JsonMismatch("unknown member " + key);
    });
    return record;
  }

  static bool WrittenAlike(const Record& a, const Record& b) {
    return [&]<int... Lines>(std::integer_sequence<int, Lines...>) {
      return (FieldAlike<Lines>(a, b) && ...);
    }
    (std::make_integer_sequence<int, kSavedFieldLines>());
  }

 private:
  template <int Line>
  static bool FieldAlike(const Record& a, const Record& b) {
    if constexpr (kHasField<Line>) {
      return wuguan::WrittenAlike(Record::DescribeField(FieldOnLine<Line>(), a).Value,
                                  Record::DescribeField(FieldOnLine<Line>(), b).Value);
    } else {
      return true;
    }
  }

  template <int Line>
  static constexpr bool kHasField = requires(Record& record) {
    Record::DescribeField(FieldOnLine<Line>(), record);
  };

  template <int Line>
  static void VisitLine(auto& record, auto& visit) {
    if constexpr (kHasField<Line>) visit(Record::DescribeField(FieldOnLine<Line>(), record));
  }

  static void ForEachField(auto& record, auto visit) {
    [&]<int... Lines>(std::integer_sequence<int, Lines...>) {
      static_assert((kHasField<Lines> || ...), "the type declares no saved field and has no JsonForm");
      (VisitLine<Lines>(record, visit), ...);
    }
    (std::make_integer_sequence<int, kSavedFieldLines>());
  }

  template <class T>
  static void WriteField(JsonWriter& writer, const T& value, Nulls nulls) {
    if constexpr (requires { value.empty(); }) {
      if (nulls == Nulls::WhenEmpty && value.empty()) return writer.Null();
    }
    if constexpr (std::same_as<T, std::vector<std::string>>) {
      if (nulls == Nulls::ForEmptyEntries) {
        writer.BeginArray();
        for (const std::string& entry : value) WriteField(writer, entry, Nulls::WhenEmpty);
        return writer.EndArray();
      }
    }
    WriteJson(writer, value);
  }
};

}  // namespace wuguan
