#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "tables/RowIndex.h"

namespace wuguan {

// Moves a table's indexes into its asset or out of it, so that a table lists them once for both ways.
// Each field of an asset is a JSON text.
class AssetFields {
 public:
  enum class Way { Write, Read };

  // A table asset is a few megabytes at most; a longer field or a position outside the `rows` read is
  // refused.
  static constexpr std::size_t kLongestField = std::size_t{64} << 20;

  AssetFields(nlohmann::ordered_json& asset, Way way, int rows = 0) : asset_(asset), way_(way), rows_(rows) {}

  // The JSON of a text from an asset; throws SheetError when it is out of bounds or is not JSON.
  static nlohmann::ordered_json Parse(std::string_view text);

  void Map(const char* name, RowIndex& index);
  void Map(const char* name, RowGroups& groups);
  void Map(const char* name, TextPairs& pairs);
  void Map(const char* name, std::vector<int>& numbers);
  void Map(const char* name, std::vector<std::string>& texts);
  void Map(const char* name, int& number);

 private:
  template <class Value>
  void MapPlain(const char* name, Value& value);
  nlohmann::ordered_json Read(const char* name) const;
  void Write(const char* name, const nlohmann::ordered_json& value);

  int Position(const nlohmann::ordered_json& value) const;

  nlohmann::ordered_json& asset_;
  Way way_;
  int rows_;
};

}  // namespace wuguan
