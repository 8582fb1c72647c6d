#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "frame/kit/DataEncryptManager.h"
#include "import/tables/Sheet.h"

namespace wuguan {

// Imports rows written as "1|2", of which `header` names the columns; the other columns stay empty.
inline std::vector<std::string> ImportRows(IProperty& table, std::string header,
                                           const std::vector<std::string>& rows) {
  std::string text = header;
  header = "|" + header + "|";
  for (const Column& column : table.Columns()) {
    const std::string name(column.Name);
    if (header.find("|" + name + "|") == std::string::npos) text += "|" + name;
  }
  for (const std::string& row : rows) text += "\n" + row;
  std::ranges::replace(text, '|', '\t');
  Faults faults;
  Sheet(TsvFile::Parse("sheet", text, faults), table.Columns(), faults).Fill(table, {}, faults);
  return faults.Lines();
}

// A table of those rows as the game would have it: imported, written as an asset and read back.
template <class Manager>
Manager SmallTable(const std::string& header, const std::vector<std::string>& rows) {
  Manager imported;
  EXPECT_THAT(ImportRows(imported, header, rows), testing::IsEmpty());
  Manager loaded;
  loaded.ReadAsset(imported.WriteAsset());
  return loaded;
}

template <class Manager>
std::vector<std::string> FaultsOf(const std::string& header, const std::vector<std::string>& rows) {
  Manager table;
  return ImportRows(table, header, rows);
}

inline Encoded Stored(int number) { return DataEncryptManager::StringEncoder(number); }

template <class Row>
std::vector<int> Ids(const RowList<Row>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->GetID());
  return ids;
}

}  // namespace wuguan
