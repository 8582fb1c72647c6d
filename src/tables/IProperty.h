#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/kit/Language.h"
#include "tables/Item.h"
#include "tables/RowIndex.h"

namespace wuguan {

class AssetFields;

struct TableNames {
  std::string_view Asset;  // The table's class.
  std::string_view Row;    // The row's class.
  std::string_view Sheet;
};

// The base of every table asset: all that does not depend on the class of its rows.
class IProperty {
 public:
  virtual ~IProperty();

  virtual const TableNames& Names() const = 0;
  virtual std::vector<Column> Columns() const = 0;
  virtual int Count() const = 0;
  // The position must be below Count().
  virtual const Item& ItemAt(int position) const = 0;

  std::string_view ToString() const { return Names().Asset; }
  std::string_view TableName() const { return Names().Sheet; }
  // The name of the source file: that of the row class, somewhere below content/tables.
  virtual std::string TableDir() const;
  std::string AssetPath(Language language) const;

  // The position of the row with this key, stored or plain. Logs the key and gives -1 when there is none.
  int GetNum(std::string_view key) const;
  const RowIndex& Search() const { return search_; }
  // The rows as a JSON list of lists of stored cells.
  std::string Json() const;

  // The import step of a new table: keeps the rows and builds the indexes. Raises SheetError.
  void Split(std::vector<Item> rows);
  std::string WriteAsset();
  // Fills a new table. Raises when the asset is damaged, or was made for other columns or another codec key.
  void ReadAsset(std::string_view text);

 protected:
  virtual void Store(std::vector<Item> rows) = 0;
  // The table's own part of Split, after the rows and Search are in place.
  virtual void Derive() {}
  // Names everything that Derive makes besides cells.
  virtual void MapFields(AssetFields&) {}

  static std::string KeyOf(int number);
  void LogMissing(std::string_view key) const;
  // The positions of a group; none, and a log line, when it is missing.
  const std::vector<int>& Require(const RowGroups& groups, std::string_view key) const;
  std::vector<int> RandomPositions(int count) const;
  static void MapTypeSearch(AssetFields& fields, RowGroups& groups);

 private:
  std::string Shape() const;

  RowIndex search_;
};

}  // namespace wuguan
