/*
 * Fills a table from imported rows or from an asset, writes it back out, and finds row positions
 * by key. Split and ReadAsset both hand the rows to Store first; then Split builds the indexes,
 * while ReadAsset reads them from the asset. WriteAsset and ReadAsset go through the same Map and
 * MapFields calls, so a field named there travels both ways. Split adds to the key index without
 * clearing it, so it is meant for a table that is still empty.
 */
#include "tables/IProperty.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/AssetFields.h"
#include "tables/RandomSystem.h"
#include "tables/SheetError.h"

namespace wuguan {

IProperty::~IProperty() = default;

std::string IProperty::TableDir() const { return fmt::format("{}.tsv", Names().Row); }

// The whole path is put in lower case, suffix included: an asset named PropertyWine in simplified
// Chinese gives tables/propertywinescn.json.
std::string IProperty::AssetPath(Language language) const {
  const char* suffix = language == Language::SimplifiedChinese ? "SCN" : "TCN";
  return LowerCase(fmt::format("tables/{}{}.json", ToString(), suffix));
}

// The key is tried as given, then encoded. The second try relies on the encoder giving the same
// text for the same input, since the index holds keys as stored.
int IProperty::GetNum(std::string_view key) const {
  int position = search_.Find(key);
  if (position < 0) position = search_.Find(DataEncryptManager::StringEncoder(key));
  if (position < 0) LogMissing(key);
  return position;
}

std::string IProperty::Json() const {
  const int columns = static_cast<int>(Columns().size());
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  for (int position = 0; position < Count(); ++position) {
    nlohmann::ordered_json& cells = rows.emplace_back();
    // Runs over the declared columns, not the cells present, so a row with fewer cells is written
    // with empty ones at its end.
    for (int column = 0; column < columns; ++column) cells.push_back(ItemAt(position).Cell(column));
  }
  return rows.dump();
}

void IProperty::Split(std::vector<Item> rows) {
  Store(std::move(rows));
  // Rows go by their ID, or else by their first column.
  const std::vector<Column> columns = Columns();
  const auto id = std::ranges::find(columns, "ID", &Column::Name);
  // The position in Columns() is also the cell number, so it can be used directly to read the key.
  const int key = id == columns.end() ? 0 : static_cast<int>(id - columns.begin());
  for (int position = 0; position < Count(); ++position) {
    const std::string& cell = ItemAt(position).Cell(key);
    if (cell.empty()) throw SheetError(position, columns[key].Name, "the row has no key");
    if (!search_.Add(cell, position))
      throw SheetError(position, columns[key].Name, "an earlier row has this key");
  }
  Derive();
}

std::string IProperty::WriteAsset() {
  nlohmann::ordered_json asset = {{"Shape", Shape()}, {"Json", Json()}};
  AssetFields fields(asset, AssetFields::Way::Write);
  fields.Map("Search", search_);
  MapFields(fields);
  return asset.dump();
}

void IProperty::ReadAsset(std::string_view text) {
  auto asset = AssetFields::Parse(text);
  // Checked before any cell is read, because cells are matched to columns by number alone.
  if (asset.at("Shape") != Shape()) {
    throw std::runtime_error(fmt::format("{} was made for other columns or another codec_key", ToString()));
  }
  std::vector<Item> rows;
  // The rows are a JSON text inside the JSON of the asset, hence the second parse.
  for (const auto& cells : AssetFields::Parse(asset.at("Json").get_ref<const std::string&>())) {
    Item& row = rows.emplace_back();
    // From the last cell, so that the row grows once.
    for (int column = static_cast<int>(cells.size()) - 1; column >= 0; --column) {
      row.SetCell(column, cells[column].get_ref<const std::string&>());
    }
  }
  // Taken before the rows are moved away. AssetFields needs the count to refuse index positions
  // outside the table.
  const int count = static_cast<int>(rows.size());
  Store(std::move(rows));
  AssetFields fields(asset, AssetFields::Way::Read, count);
  fields.Map("Search", search_);
  MapFields(fields);
}

std::string IProperty::KeyOf(int number) { return DataEncryptManager::StringEncoder(number); }

void IProperty::LogMissing(std::string_view key) const {
  Log::Info("{}中没有{}（{}）", ToString(), key, DataEncryptManager::StringDecoder(key));
}

const std::vector<int>& IProperty::Require(const RowGroups& groups, std::string_view key) const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<int> kNone;
  const std::vector<int>* positions = groups.Find(key);
  if (!positions) LogMissing(key);
  return positions ? *positions : kNone;
}

std::vector<int> IProperty::RandomPositions(int count) const {
  return RandomSystem::DistinctPositions(Count(), count);
}

void IProperty::MapTypeSearch(AssetFields& fields, RowGroups& groups) { fields.Map("TypeSearch", groups); }

// The column names, in order and each followed by a space, are encoded as one text. Columns ID and
// Name give the encoding of "ID Name ", so a new name, another order or another codec key changes
// the result.
std::string IProperty::Shape() const {
  std::string names;
  for (const Column& column : Columns()) names.append(column.Name).append(" ");
  return DataEncryptManager::StringEncoder(names);
}

}  // namespace wuguan
