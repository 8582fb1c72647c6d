#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "import/source/Faults.h"

namespace wuguan {

struct TsvLine {
  int Number = 0;
  std::vector<std::string> Cells;  // Never empty. A written "\n" has become a line break.
};

// A tab-separated source file: its lines of cells, without the comments and the blank lines.
struct TsvFile {
  static TsvFile Read(const std::filesystem::path& path, Faults& faults);
  // A file that need not exist reads as empty.
  static TsvFile ReadIfPresent(const std::filesystem::path& path, Faults& faults);
  static TsvFile Parse(std::string name, std::string_view text, Faults& faults);
  // Every TSV file below a folder, in a fixed order.
  static std::vector<std::filesystem::path> Below(const std::filesystem::path& folder);

  Place PlaceOf(const TsvLine& line, size_t cell) const {
    return {Name, line.Number, static_cast<int>(cell) + 1};
  }

  std::string Name;
  std::vector<TsvLine> Lines;
};

}  // namespace wuguan
