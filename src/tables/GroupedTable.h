#pragma once

#include "tables/Table.h"

namespace wuguan {

// A table whose rows are also found by the stored text of one column, through the index TypeSearch.
template <class Row, auto kGroupColumn>
class GroupedTable : public Table<Row> {
 public:
  // The rows of a group in sheet order; none, and a log line, when there is no such group.
  RowList<Row> Group(std::string_view key) const { return this->RowsAt(this->Require(typeSearch_, key)); }
  RowList<Row> Group(int number) const { return Group(this->KeyOf(number)); }

  bool HasGroup(std::string_view key) const { return typeSearch_.Find(key) != nullptr; }
  bool HasGroup(int number) const { return HasGroup(this->KeyOf(number)); }
  // In the order of their first rows.
  const std::vector<std::string>& GroupKeys() const { return typeSearch_.Keys(); }

  using Table<Row>::GetPro;
  // One group as a weighted draw, for rows that have a Percent.
  Candidates<Row> GetPro(std::string_view key) const { return Weighted(Group(key)); }
  Candidates<Row> GetPro(int number) const { return Weighted(Group(number)); }

 protected:
  void Derive() override {
    for (int i = 0; i < this->Count(); ++i) typeSearch_.Add((this->rows_[i].*kGroupColumn)(), i);
  }
  void MapFields(AssetFields& fields) override { this->MapTypeSearch(fields, typeSearch_); }

 private:
  RowGroups typeSearch_;
};

}  // namespace wuguan
