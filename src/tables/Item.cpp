/*
 * Keeps a row as a list of stored texts and converts them at each typed read or write; no
 * converted value is kept. The typed methods all go through Cell and SetCell, which settle what
 * happens to columns beyond the end. Text passes through the codec, while lists and plain ints are
 * written as they are.
 */
#include "tables/Item.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"

namespace wuguan {

bool IsBlank(std::string_view stored) {
  return stored.empty() || DataEncryptManager::StringDecoder(stored).empty();
}

// Any column outside the row, even a negative one, reads as empty. The static string gives the
// returned reference something lasting to point to.
const std::string& Item::Cell(int column) const {
  static const std::string kNeverSet;
  return column >= 0 && column < std::ssize(cells_) ? cells_[column] : kNeverSet;
}

void Item::SetCell(int column, std::string_view stored) {
  std::string cell(stored);  // `stored` may point into a cell that growing would move.
  // Grows just far enough: setting column 4 of an empty row makes five cells. A negative column
  // skips this and makes at() throw.
  if (column >= std::ssize(cells_)) cells_.resize(column + 1);
  cells_.at(column) = std::move(cell);
}

int Item::IntCell(int column) const { return DataEncryptManager::StringToIntDecoder(Cell(column)); }

float Item::FloatCell(int column) const { return DataEncryptManager::StringToFloatDecoder(Cell(column)); }

std::string Item::TextCell(int column) const { return DataEncryptManager::StringDecoder(Cell(column)); }

int Item::PlainIntCell(int column) const { return ParseNumber<int>(Cell(column)).value_or(0); }

std::vector<std::string> Item::IdListCell(int column) const {
  if (Cell(column).empty()) return {};
  const std::vector<std::string_view> ids = SplitText(Cell(column), ",");
  return {ids.begin(), ids.end()};
}

std::vector<int> Item::IntListCell(int column) const {
  std::vector<int> values;
  // An entry that is not a number becomes 0 instead of being dropped, so later entries keep their
  // places.
  for (const std::string& digits : IdListCell(column)) values.push_back(ParseNumber<int>(digits).value_or(0));
  return values;
}

void Item::SetTextCell(int column, std::string_view text) {
  // Empty text is stored as an empty cell, not as an encoding of nothing; IsBlank accepts both
  // forms.
  SetCell(column, text.empty() ? std::string() : DataEncryptManager::StringEncoder(text));
}

void Item::SetPlainIntCell(int column, int value) { SetCell(column, std::to_string(value)); }

void Item::SetIdListCell(int column, const std::vector<std::string>& ids) {
  SetCell(column, fmt::format("{}", fmt::join(ids, ",")));
}

void Item::SetIntListCell(int column, const std::vector<int>& values) {
  SetCell(column, fmt::format("{}", fmt::join(values, ",")));
}

// Compares up to the longer row, with absent cells read as empty, so {"a"} equals {"a", ""}.
bool Item::operator==(const Item& other) const {
  for (int column = 0; column < std::max(std::ssize(cells_), std::ssize(other.cells_)); ++column) {
    if (Cell(column) != other.Cell(column)) return false;
  }
  return true;
}

}  // namespace wuguan
