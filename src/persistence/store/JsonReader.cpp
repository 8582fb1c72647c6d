/*
 * Parses text into a JSON tree that lives on the stack of Parse, and lets a callback walk it
 * through small views that point into the tree. Each typed accessor checks the stored kind before
 * reading, so a mismatch throws instead of being converted.
 */
#include "persistence/store/JsonReader.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/JsonBounds.h"

namespace wuguan {
namespace {

nlohmann::ordered_json ParseOrDiscard(std::string_view json) {
  // The bounds are checked before the parser builds anything. Refused text takes the same
  // discarded form as a syntax error, so callers test for one case.
  if (!JsonBounds{.LongestText = JsonReader::kLongestText}.Admit(json, "存档"))
    return nlohmann::ordered_json::value_t::discarded;
  return nlohmann::ordered_json::parse(json, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

void JsonReader::Parse(std::string_view json, const std::function<void(JsonReader)>& read) {
  const nlohmann::ordered_json value = ParseOrDiscard(json);
  if (value.is_discarded()) throw JsonMismatch("not JSON");
  read(JsonReader(value));
}

// A discarded value is no object, so malformed or refused text gives false here, not an exception.
bool JsonReader::IsObject(std::string_view json) { return ParseOrDiscard(json).is_object(); }

bool JsonReader::IsNull() const { return value_->is_null(); }

bool JsonReader::Bool() const {
  Require(value_->is_boolean(), "a boolean");
  return value_->get<bool>();
}

int JsonReader::Int() const {
  Require(value_->is_number_integer(), "an integer");
  // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
  // checked in its own type. Read as signed, 18446744073709551615 would become -1 and pass.
  Require(value_->is_number_unsigned() ? std::in_range<int>(value_->get<std::uint64_t>())
                                       : std::in_range<int>(value_->get<std::int64_t>()),
          "a 32-bit integer");
  return value_->get<int>();
}

double JsonReader::Double() const {
  // Integers pass too: 3 and 3.0 both read as 3.
  Require(value_->is_number(), "a number");
  return value_->get<double>();
}

const std::string& JsonReader::Text() const {
  Require(value_->is_string(), "a text");
  return value_->get_ref<const std::string&>();
}

void JsonReader::ForEachEntry(const std::function<void(JsonReader)>& read) const {
  Require(value_->is_array(), "an array");
  for (const auto& entry : *value_) read(JsonReader(entry));
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, JsonReader)>& read) const {
  Require(value_->is_object(), "an object");
  for (const auto& [key, member] : value_->get_ref<const nlohmann::ordered_json::object_t&>()) {
    read(key, JsonReader(member));
  }
}

void JsonReader::Require(bool holds, const char* kind) const {
  if (!holds) throw JsonMismatch(std::string("expected ") + kind + ", found " + value_->type_name());
}

}  // namespace wuguan
