#pragma once

#include "tables/IProperty.h"

// Opens the class of a table. Load() gives the asset of the display language, read on first use and kept for
// the whole run, so rows stay valid across a change of language. AllTables.h must list the class.
#define WUGUAN_TABLE(Manager, RowClass, sheet)                    \
 public:                                                          \
  static constexpr TableNames kNames{#Manager, #RowClass, sheet}; \
  static const Manager& Load();                                   \
  const TableNames& Names() const override

namespace wuguan {

// A table of one row class, in sheet order.
template <class RowType>
class Table : public IProperty {
 public:
  using Row = RowType;

  const std::vector<Row>& Rows() const { return rows_; }
  int Count() const final { return static_cast<int>(rows_.size()); }
  // Null outside the table.
  const Row* At(int position) const {
    return position >= 0 && position < Count() ? &rows_[position] : nullptr;
  }

  // The row with this id, stored or plain. Null for an empty id, and with a log line for an unknown one.
  const Row* Find(std::string_view id) const { return id.empty() ? nullptr : At(GetNum(id)); }
  const Row* Find(int id) const { return Find(KeyOf(id)); }

  RowList<Row> AllRows() const {
    RowList<Row> all;
    for (const Row& row : rows_) all.push_back(&row);
    return all;
  }
  // The whole table as a weighted draw, for rows that have a Percent.
  Candidates<Row> GetPro() const { return Weighted(AllRows()); }

  std::vector<Column> Columns() const final { return ColumnsOf<Row>(); }
  const Item& ItemAt(int position) const final { return rows_[position]; }

 protected:
  // A position outside the table is logged and left out.
  RowList<Row> RowsAt(const std::vector<int>& positions) const {
    RowList<Row> found;
    for (const int position : positions) {
      if (const Row* row = At(position)) {
        found.push_back(row);
      } else {
        LogMissing(std::to_string(position));
      }
    }
    return found;
  }

  RowList<Row> RandomRows(int count) const { return RowsAt(RandomPositions(count)); }

  template <class Test>
  const Row* First(Test test) const {
    for (const Row& row : rows_) {
      if (test(row)) return &row;
    }
    return nullptr;
  }

  // The position of the last row whose threshold is at most `value`, or -1.
  int LastReached(int (Row::*threshold)() const, int value) const {
    int position = Count() - 1;
    while (position >= 0 && (rows_[position].*threshold)() > value) --position;
    return position;
  }

  std::vector<Row> rows_;

 private:
  void Store(std::vector<Item> rows) final {
    rows_ = std::vector<Row>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) static_cast<Item&>(rows_[i]) = std::move(rows[i]);
  }
};

}  // namespace wuguan
