/*
 * Turns the written cells of one table's source file into encoded rows and hands them to the
 * table. The constructor matches the header to the table's columns and reports structural faults;
 * Fill then encodes row by row through EncodeRow and EncodeCell and passes the result to the
 * table's Split. Row positions count from 0 below the header, and the same position serves for
 * rows, lookups and error places. A bad cell becomes a fault with its place and does not stop the
 * rest, so one pass reports as many as it can.
 */
#include "import/tables/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/SheetError.h"

namespace wuguan {
namespace {

// Carries only the reason. EncodeRow catches it and adds the place and the column name.
struct BadCell : std::runtime_error {
  using runtime_error::runtime_error;
};

bool IsDerived(const Column& column) {
  return column.Kind == ColumnKind::Derived || column.Kind == ColumnKind::DerivedInt;
}

// Ids are compared as cipher text, in which 05 and 5 differ; so a number has one spelling only.
int WholeNumber(std::string_view text, std::string_view expected = "a whole number") {
  const auto number = ParseNumber<int>(text);
  if (!number) throw BadCell(fmt::format("'{}' is not {}", text, expected));
  // "05" parses as 5 but is not spelled "5", so it is refused with the advice to write 5.
  if (std::to_string(*number) != text) throw BadCell(fmt::format("write '{}' as {}", text, *number));
  return *number;
}

float Decimal(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  // A parsed value may still be infinite or not a number, so that is tested separately.
  if (!number || !std::isfinite(*number)) throw BadCell(fmt::format("'{}' is not a number", text));
  return *number;
}

std::string EncodeList(std::string_view text, ColumnKind kind) {
  std::vector<std::string> entries;
  for (const std::string_view entry : SplitText(text, ",")) {
    // Trimming allows "3, 5" in the sheet; the result is joined again without the blank.
    const int number = WholeNumber(Trim(entry));
    // Ids are encoded one by one and the commas stay readable, while an IntList keeps plain digits
    // throughout.
    entries.push_back(kind == ColumnKind::IdList ? DataEncryptManager::StringEncoder(number)
                                                 : std::to_string(number));
  }
  return fmt::format("{}", fmt::join(entries, ","));
}

std::string EncodeCell(const std::string& text, ColumnKind kind, const CellContext& context,
                       const Place& place) {
  using Codec = DataEncryptManager;
  switch (kind) {
    case ColumnKind::Int:
    case ColumnKind::Digits: return Codec::StringEncoder(WholeNumber(text));
    case ColumnKind::Float: return Codec::StringEncoder(Decimal(text));
    case ColumnKind::ItemId: {
      // Names are tried first; only a text that is no known name has to be a whole number.
      const auto named = context.ItemIds.find(text);
      if (named != context.ItemIds.end()) return Codec::StringEncoder(named->second);
      return Codec::StringEncoder(WholeNumber(text, "an item id or the name of an item kind"));
    }
    case ColumnKind::Text:
    case ColumnKind::StoredText:
      return Codec::StringEncoder(context.Translate ? context.Translate(text, place) : text);
    case ColumnKind::Code: return Codec::StringEncoder(text);
    case ColumnKind::IdList:
    case ColumnKind::IntList: return EncodeList(text, kind);
    // Derived kinds leave the switch for the throw below. Empty cells don't get this far, so the
    // throw concerns only cells somebody has filled in.
    case ColumnKind::Derived:
    case ColumnKind::DerivedInt: break;
  }
  throw BadCell("the import works this column out: leave it empty");
}

}  // namespace

Sheet::Sheet(TsvFile file, std::vector<Column> columns, Faults& faults)
    : file_(std::move(file)), columns_(std::move(columns)) {
  // The parameters have been moved from, so the body works on the members.
  if (file_.Lines.empty()) {
    faults.Add(WholeFile(), "expected a line of column names");
    return;
  }
  const TsvLine& header = file_.Lines.front();
  for (size_t cell = 0; cell < header.Cells.size(); ++cell) {
    const std::string& name = header.Cells[cell];
    if (std::ranges::find(columns_, name, &Column::Name) == columns_.end()) {
      faults.Add(file_.PlaceOf(header, cell), fmt::format("the table has no column '{}'", name));
    } else if (!cellOfColumn_.emplace(name, cell).second) {
      faults.Add(file_.PlaceOf(header, cell), fmt::format("the column {} is named twice", name));
    }
  }
  for (const Column& column : columns_) {
    // Derived columns may be left out of the header, as their cells have to stay empty anyway.
    if (IsDerived(column) || cellOfColumn_.contains(column.Name)) continue;
    faults.Add({file_.Name, header.Number}, fmt::format("the column {} is missing", column.Name));
  }
  for (const TsvLine& line : file_.Lines) {
    // With three header cells, a line of four is reported at its fourth cell. Shorter lines are
    // accepted, and Written reads their missing cells as empty.
    if (line.Cells.size() <= header.Cells.size()) continue;
    faults.Add(file_.PlaceOf(line, header.Cells.size()), "the line has more cells than there are columns");
  }
}

void Sheet::Fill(IProperty& table, const CellContext& context, Faults& faults) const {
  std::vector<Item> rows;
  for (int position = 0; position < RowCount(); ++position)
    rows.push_back(EncodeRow(position, context, faults));
  try {
    // Rows go in by sheet order, with none left out for a bad cell, so the position in a
    // SheetError leads back to the right line.
    table.Split(std::move(rows));
  } catch (const SheetError& error) {
    faults.Add(PlaceOf(error.Position, error.ColumnName),
               fmt::format("{}: {}", error.ColumnName, error.what()));
  }
}

// The cast comes before the subtraction, so a file without lines gives -1, raised to 0, instead of
// wrapping around.
int Sheet::RowCount() const { return std::max(static_cast<int>(file_.Lines.size()) - 1, 0); }

const std::string& Sheet::Written(int position, std::string_view column) const {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::string kEmpty;
  // The + 1 steps over the header: position 0 is the second kept line.
  const std::vector<std::string>& cells = file_.Lines.at(position + 1).Cells;
  const auto found = cellOfColumn_.find(column);
  return found != cellOfColumn_.end() && found->second < cells.size() ? cells[found->second] : kEmpty;
}

Place Sheet::PlaceOf(int position, std::string_view column) const {
  const TsvLine& line = file_.Lines.at(position + 1);
  const auto found = cellOfColumn_.find(column);
  // A column the header doesn't name has no cell to point at, so the place is the whole line.
  return found == cellOfColumn_.end() ? Place{file_.Name, line.Number} : file_.PlaceOf(line, found->second);
}

Item Sheet::EncodeRow(int position, const CellContext& context, Faults& faults) const {
  Item row;
  for (int number = 0; number < std::ssize(columns_); ++number) {
    const auto [name, kind] = columns_[number];
    const std::string& text = Written(position, name);
    if (text.empty()) continue;
    const Place place = PlaceOf(position, name);
    try {
      // The cell is set under the table's own column number, which makes the order of columns in
      // the sheet irrelevant.
      row.SetCell(number, EncodeCell(text, kind, context, place));
    } catch (const BadCell& bad) {
      faults.Add(place, fmt::format("{}: {}", name, bad.what()));
    }
  }
  return row;
}

}  // namespace wuguan
