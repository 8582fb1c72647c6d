/*
 * Turns broken rules about one table into faults, placed at the whole file or at a cell. The
 * checks of number columns draw on Numbers, which pairs the row of each filled cell with its
 * value, and hand their verdict to one of the two Require overloads. Faulty data is recorded and
 * checking goes on, whereas a mistake in a rule itself, such as an unknown column or a row of
 * another table, throws std::logic_error.
 */
#include "import/tables/rules/SheetChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace wuguan {

SheetChecks::SheetChecks(const Workbook::Entry& entry, Faults& faults)
    : entry_(entry), columns_(entry.Table->Columns()), faults_(faults) {}

void SheetChecks::Require(bool holds, const std::string& reason) const {
  if (!holds) faults_.Add(entry_.Source.WholeFile(), reason);
}

void SheetChecks::Require(bool holds, const Item& row, std::string_view column,
                          const std::string& reason) const {
  if (holds) return;
  for (int position = 0; position < Table().Count(); ++position) {
    // Rows are told apart by address, so callers must pass a reference to the table's own row; a
    // copy would end in the throw below.
    if (&Table().ItemAt(position) != &row) continue;
    faults_.Add(entry_.Source.PlaceOf(position, column), fmt::format("{}: {}", column, reason));
    return;
  }
  throw std::logic_error(fmt::format("a rule of {} names a row of another table", Table().ToString()));
}

void SheetChecks::HasAtLeast(int rows) const {
  Require(Table().Count() >= rows, fmt::format("expected at least {} rows, found {}", rows, Table().Count()));
}

void SheetChecks::HasExactly(int rows) const {
  Require(Table().Count() == rows, fmt::format("expected {} rows, found {}", rows, Table().Count()));
}

// With ids 1, 2, 4, 5 the only fault is at 4, which "must be 3".
void SheetChecks::IdsCountUp(int first) const {
  int expected = first;
  for (const auto& [row, id] : Numbers("ID")) {
    Require(id == expected, *row, "ID", fmt::format("must be {}, as rows are found by position", expected));
    if (id != expected++) return;  // Every later row would be out of step too.
  }
}

void SheetChecks::InRange(ColumnNames columns, int low, int high) const {
  const std::string reason = high == INT_MAX ? fmt::format("must be at least {}", low)
                             : high == low   ? fmt::format("must be {}", low)
                                             : fmt::format("must be from {} to {}", low, high);
  for (const std::string_view column : columns) {
    for (const auto& [row, value] : Numbers(column))
      Require(value >= low && value <= high, *row, column, reason);
  }
}

// Values outside the range are no fault here; InRange is the check for those.
void SheetChecks::Covers(std::string_view column, int low, int high) const {
  for (int value = low; value <= high; ++value) {
    Require(CountOf(column, value) > 0, fmt::format("no row has {} {}", column, value));
  }
}

void SheetChecks::Unique(std::string_view column) const {
  std::set<std::string> seen;
  for (int position = 0; position < Table().Count(); ++position) {
    const Item& row = Table().ItemAt(position);
    const std::string& cell = row.Cell(NumberOf(column));
    // Compares text rather than numbers, so it serves columns of names too. Empty cells may
    // repeat.
    Require(cell.empty() || seen.insert(cell).second, row, column, "an earlier row has the same");
  }
}

void SheetChecks::RefersTo(ColumnNames columns, const SheetChecks& other,
                           std::string_view otherColumn) const {
  std::set<int> known;
  for (const auto& [row, value] : other.Numbers(otherColumn)) known.insert(value);
  for (const std::string_view column : columns) {
    for (const auto& [row, value] : Numbers(column)) {
      if (known.contains(value)) continue;
      Require(false, *row, column,
              fmt::format("{} has no {} {}", other.Table().TableDir(), otherColumn, value));
    }
  }
}

// Works both ways: the column may name no unknown owner, and no owner may have fewer than `rows`
// rows.
void SheetChecks::HasForEach(std::string_view column, const SheetChecks& owners, int rows) const {
  RefersTo({column}, owners);
  for (const auto& [owner, id] : owners.Numbers("ID")) {
    const int found = CountOf(column, id);
    Require(found >= rows,
            fmt::format("expected at least {} rows with {} {}, found {}", rows, column, id, found));
  }
}

void SheetChecks::Weighs(std::string_view column, std::string_view groupColumn) const {
  NotNegative({column});
  std::map<int, std::vector<std::pair<const Item*, int>>> draws;
  for (const auto& entry : Numbers(column)) {
    // Without a group column all rows share key 0 and form one draw.
    draws[groupColumn.empty() ? 0 : entry.first->IntCell(NumberOf(groupColumn))].push_back(entry);
  }
  // The first row gains one share, which must not double its chance: unless it is no rarer than the others.
  for (const auto& [group, rows] : draws) {
    const auto [first, weight] = rows.front();
    const int most = std::ranges::max(rows, {}, &std::pair<const Item*, int>::second).second;
    // Weights 2, 50 and 1, 1, 1 pass. Weights 1, 5 fail, as the first row would go from 1 share to
    // 2 beside a commoner one, and a first weight of 0 fails too.
    Require(weight > 1 || (weight == 1 && most == 1), *first, column,
            "the first row of a draw gains a share, so it must not be a rare one");
  }
}

int SheetChecks::CountOf(std::string_view column, int value) const {
  return static_cast<int>(std::ranges::count(Numbers(column), value, &std::pair<const Item*, int>::second));
}

// The pointers lead to the table's own rows, which is what lets Require find their position.
std::vector<std::pair<const Item*, int>> SheetChecks::Numbers(std::string_view column) const {
  const int number = NumberOf(column);
  std::vector<std::pair<const Item*, int>> numbers;
  for (int position = 0; position < Table().Count(); ++position) {
    const Item& row = Table().ItemAt(position);
    if (!row.Cell(number).empty()) numbers.emplace_back(&row, row.IntCell(number));
  }
  return numbers;
}

int SheetChecks::NumberOf(std::string_view column) const {
  const auto found = std::ranges::find(columns_, column, &Column::Name);
  if (found == columns_.end()) {
    throw std::logic_error(
        fmt::format("a rule names the column {}, which {} lacks", column, Table().ToString()));
  }
  return static_cast<int>(found - columns_.begin());
}

void SheetChecks::Ordered(std::string_view column, int step, const std::string& reason) const {
  const auto numbers = Numbers(column);
  for (size_t i = 1; i < numbers.size(); ++i) {
    // Step 1 demands a rise and step 0 allows equals: for 3 after 3, 3 - 1 is below 3, but 3 - 0
    // is not. As empty cells are left out, a row is compared with the last filled one before it.
    Require(numbers[i].second - step >= numbers[i - 1].second, *numbers[i].first, column, reason);
  }
}

}  // namespace wuguan
