#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "import/source/TsvFile.h"
#include "tables/IProperty.h"

namespace wuguan {

// What a sheet's cells need from outside the sheet.
struct CellContext {
  // Item ids in plain digits, by the names of their kinds.
  std::map<std::string, std::string, std::less<>> ItemIds;
  // Gives a text in the language being imported. Texts stay as written when this is empty.
  std::function<std::string(const std::string&, const Place&)> Translate;
};

// The source file of one table, with its header matched to the table's columns, which may come in any order.
class Sheet {
 public:
  Sheet(TsvFile file, std::vector<Column> columns, Faults& faults);

  // Encodes the rows and runs the import step of `table`, which must be new.
  void Fill(IProperty& table, const CellContext& context, Faults& faults) const;

  int RowCount() const;
  // A cell as written; empty when the line stops short of it.
  const std::string& Written(int position, std::string_view column) const;
  Place PlaceOf(int position, std::string_view column) const;
  Place WholeFile() const { return {file_.Name}; }

 private:
  Item EncodeRow(int position, const CellContext& context, Faults& faults) const;

  TsvFile file_;
  std::vector<Column> columns_;
  std::map<std::string, size_t, std::less<>> cellOfColumn_;
};

}  // namespace wuguan
