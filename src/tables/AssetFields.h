#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "tables/RowIndex.h"

namespace wuguan {

// Moves a table's indexes into its asset or out of it, so that a table lists them once for both ways.
// Each field of an asset is a JSON text.
class AssetFields {
 public:
  enum class Way { Write, Read };

  AssetFields(nlohmann::ordered_json& asset, Way way) : asset_(asset), way_(way) {}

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

  nlohmann::ordered_json& asset_;
  Way way_;
};

}  // namespace wuguan
