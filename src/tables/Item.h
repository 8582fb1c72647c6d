#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/Column.h"
#include "tables/RowList.h"

namespace wuguan {

// Whether a stored cell holds nothing: it is empty, or it is the encoding of the empty text.
bool IsBlank(std::string_view stored);

// The base of every table row: its cells as stored. A row class adds named accessors and no data.
class Item {
 public:
  // A cell that was never set is empty.
  const std::string& Cell(int column) const;
  void SetCell(int column, std::string_view stored);

  int IntCell(int column) const;
  float FloatCell(int column) const;
  std::string TextCell(int column) const;
  int PlainIntCell(int column) const;
  std::vector<std::string> IdListCell(int column) const;
  std::vector<int> IntListCell(int column) const;

  void SetTextCell(int column, std::string_view text);
  void SetPlainIntCell(int column, int value);
  void SetIdListCell(int column, const std::vector<std::string>& ids);
  void SetIntListCell(int column, const std::vector<int>& values);

  bool operator==(const Item& other) const;

 private:
  std::vector<std::string> cells_;
};

// A row class without columns or table.
class OtherItem {};

}  // namespace wuguan
