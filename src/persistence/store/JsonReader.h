// A strict view of one parsed JSON value. It keeps the parser's large header out of the record mapping.
#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wuguan {

// The text is not JSON, or not the JSON of the type asked for.
class JsonMismatch : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every accessor throws JsonMismatch for a value of another kind.
class JsonReader {
 public:
  // Longer text, or text nested deeper than JsonBounds allows, is refused as not JSON.
  static constexpr std::size_t kLongestText = std::size_t{8} << 20;

  // Hands the top value to `read`; the view is valid during that call only.
  static void Parse(std::string_view json, const std::function<void(JsonReader)>& read);
  static bool IsObject(std::string_view json);

  bool IsNull() const;
  bool Bool() const;
  int Int() const;
  double Double() const;
  const std::string& Text() const;
  void ForEachEntry(const std::function<void(JsonReader)>& read) const;
  void ForEachMember(const std::function<void(const std::string& key, JsonReader)>& read) const;

 private:
  explicit JsonReader(const nlohmann::ordered_json& value) : value_(&value) {}
  void Require(bool holds, const char* kind) const;

  const nlohmann::ordered_json* value_;
};

}  // namespace wuguan
