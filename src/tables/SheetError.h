#pragma once

#include <stdexcept>
#include <string>

namespace wuguan {

// Raised by a table's import step for a cell that it cannot accept. The importer adds the file and the line.
struct SheetError : std::runtime_error {
  SheetError(int position, std::string_view column, const std::string& reason)
      : std::runtime_error(reason), Position(position), ColumnName(column) {}

  int Position;
  std::string ColumnName;
};

}  // namespace wuguan
