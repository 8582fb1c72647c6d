#pragma once

// The words in which the content rules are written. Columns go by the names that the sheets give them.

#include <climits>
#include <initializer_list>
#include <string>
#include <string_view>

#include "import/tables/Workbook.h"

namespace wuguan {

using ColumnNames = std::initializer_list<std::string_view>;

// Checks of one table. Those over a column pass over its empty cells, which Checker deals with.
class SheetChecks {
 public:
  SheetChecks(const Workbook::Entry& entry, Faults& faults);

  void Require(bool holds, const std::string& reason) const;
  void Require(bool holds, const Item& row, std::string_view column, const std::string& reason) const;

  void HasAtLeast(int rows) const;
  void HasExactly(int rows) const;
  // The ids are `first`, `first` + 1 and so on.
  void IdsCountUp(int first = 1) const;
  void InRange(ColumnNames columns, int low, int high = INT_MAX) const;
  void Positive(ColumnNames columns) const { InRange(columns, 1); }
  void NotNegative(ColumnNames columns) const { InRange(columns, 0); }
  // Each row is above the one before, or at least level with it.
  void Rises(std::string_view column) const { Ordered(column, 1, "must be above the row before"); }
  void NeverFalls(std::string_view column) const { Ordered(column, 0, "must not be below the row before"); }
  // Some row has each value from `low` to `high`.
  void Covers(std::string_view column, int low, int high) const;
  void Unique(std::string_view column) const;
  // Each cell is the id of a row of `other`, or is found in the given column of `other`.
  void RefersTo(ColumnNames columns, const SheetChecks& other, std::string_view otherColumn = "ID") const;
  // Each row of `owners` is named in this column at least `rows` times.
  void HasForEach(std::string_view column, const SheetChecks& owners, int rows) const;
  // The column weighs a draw among all rows, or among those that agree in `groupColumn`.
  void Weighs(std::string_view column, std::string_view groupColumn = {}) const;

  int CountOf(std::string_view column, int value) const;
  // The rows in which the column is filled, with its number.
  std::vector<std::pair<const Item*, int>> Numbers(std::string_view column) const;
  const IProperty& Table() const { return *entry_.Table; }
  int NumberOf(std::string_view column) const;

 private:
  void Ordered(std::string_view column, int step, const std::string& reason) const;

  const Workbook::Entry& entry_;
  std::vector<Column> columns_;
  Faults& faults_;
};

// The same with typed rows: a range of them, and the table's own queries through `->`.
template <class Manager>
class TableChecks : public SheetChecks {
 public:
  using SheetChecks::SheetChecks;

  const Manager* operator->() const { return static_cast<const Manager*>(&Table()); }
  auto begin() const { return (*this)->Rows().begin(); }
  auto end() const { return (*this)->Rows().end(); }
};

}  // namespace wuguan
