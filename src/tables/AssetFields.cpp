/*
 * Moves a table's fields into or out of its JSON asset, in the direction that way_ gives, so the
 * same Map calls serve reading and writing. Each field is a string that holds JSON of its own:
 * Write dumps a value into it, and Read parses it back. Indexes read from an asset are checked
 * against the int range and the number of rows before they are used.
 */
#include "tables/AssetFields.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/JsonBounds.h"
#include "tables/SheetError.h"

namespace wuguan {

using Json = nlohmann::ordered_json;

namespace {

// The JSON library converts any number to an int, even one that no int can hold.
int IntOf(const Json& value) {
  // The signed and unsigned cases are tested apart, because 18446744073709551615 read as signed
  // would turn into -1 and pass. 3000000000 is refused as too large for an int, and 1.5 as no
  // integer.
  if (!value.is_number_integer() ||
      !(value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                   : std::in_range<int>(value.get<std::int64_t>()))) {
    throw SheetError(0, "", "an index that is no 32-bit integer");
  }
  return value.get<int>();
}

void ReadInto(const Json& value, int& number) { number = IntOf(value); }
void ReadInto(const Json& value, std::vector<int>& numbers) {
  if (!value.is_array()) throw SheetError(0, "", "a list that is no array");
  numbers.clear();
  for (const Json& entry : value) numbers.push_back(IntOf(entry));
}
void ReadInto(const Json& value, std::vector<std::string>& texts) { value.get_to(texts); }

}  // namespace

void AssetFields::Map(const char* name, RowIndex& index) {
  if (way_ == Way::Read) {
    // The object needs a name, since items() only refers to it and a temporary could be gone
    // before the loop runs.
    const Json object = Read(name);
    for (const auto& [key, position] : object.items()) index.Add(key, Position(position));
    return;
  }
  Json object = Json::object();
  for (const std::string& key : index.Keys()) object[key] = index.Find(key);
  Write(name, object);
}

void AssetFields::Map(const char* name, RowGroups& groups) {
  if (way_ == Way::Read) {
    const Json object = Read(name);
    // A key a with the list [0, 2] puts rows 0 and 2 into group a, in that order.
    for (const auto& [key, positions] : object.items()) {
      for (const Json& position : positions) groups.Add(key, Position(position));
    }
    return;
  }
  Json object = Json::object();
  // Find is dereferenced without a test because the key has just come from the groups themselves.
  for (const std::string& key : groups.Keys()) object[key] = *groups.Find(key);
  Write(name, object);
}

void AssetFields::Map(const char* name, TextPairs& pairs) {
  if (way_ == Way::Read) {
    const Json object = Read(name);
    // Pairs are added behind those already held, whereas a list of numbers is cleared first.
    for (const auto& [key, text] : object.items()) pairs.emplace_back(key, text.get<std::string>());
    return;
  }
  Json object = Json::object();
  for (const auto& [key, text] : pairs) object[key] = text;
  Write(name, object);
}

template <class Value>
void AssetFields::MapPlain(const char* name, Value& value) {
  if (way_ == Way::Read) {
    ReadInto(Read(name), value);
  } else {
    Write(name, value);
  }
}

void AssetFields::Map(const char* name, std::vector<int>& numbers) { MapPlain(name, numbers); }
void AssetFields::Map(const char* name, std::vector<std::string>& texts) { MapPlain(name, texts); }
void AssetFields::Map(const char* name, int& number) { MapPlain(name, number); }

Json AssetFields::Parse(std::string_view text) {
  if (!JsonBounds{.LongestText = kLongestField}.Admit(text, "配置表")) {
    throw SheetError(0, "", "the asset is too long or too deeply nested");
  }
  // Without exceptions, bad text gives a discarded value, which is then reported as a SheetError
  // like the other bad input.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw SheetError(0, "", "the asset is not JSON");
  return value;
}

Json AssetFields::Read(const char* name) const {
  // A field that is missing or is no string raises the JSON library's own exception, not a
  // SheetError.
  return Parse(asset_.at(name).get_ref<const std::string&>());
}

int AssetFields::Position(const Json& value) const {
  const int position = IntOf(value);
  // With three rows, positions 0 to 2 pass and 3 is refused. rows_ must therefore be known before
  // an index or a group is read.
  if (position < 0 || position >= rows_) throw SheetError(0, "", "an index names a row that the asset lacks");
  return position;
}

void AssetFields::Write(const char* name, const Json& value) { asset_[name] = value.dump(); }

}  // namespace wuguan
