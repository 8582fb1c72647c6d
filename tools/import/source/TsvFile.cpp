/*
 * Reads tab-separated files into numbered lines of cells. Read loads the bytes and hands them to
 * Parse, which drops comments and blank lines and passes the rest to SplitCells. Problems go to
 * Faults, and the caller still gets a file, possibly without lines.
 */
#include "import/source/TsvFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "import/source/Utf8.h"

namespace wuguan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> SplitCells(std::string_view line) {
  // Starting with one cell keeps the list from being empty; each tab opens another, so a tab at
  // the end adds an empty cell.
  std::vector<std::string> cells(1);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') {
      cells.emplace_back();
    } else if (line.substr(i).starts_with("\\n")) {
      cells.back() += '\n';
      // Skips the 'n' of the two-character sequence as well.
      ++i;
    } else {
      cells.back() += line[i];
    }
  }
  return cells;
}

}  // namespace

TsvFile TsvFile::Read(const std::filesystem::path& path, Faults& faults) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    faults.Add({path.string()}, "the file cannot be read");
    return {path.string(), {}};
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return Parse(path.string(), text.str(), faults);
}

TsvFile TsvFile::ReadIfPresent(const std::filesystem::path& path, Faults& faults) {
  return std::filesystem::exists(path) ? Read(path, faults) : TsvFile{path.string(), {}};
}

TsvFile TsvFile::Parse(std::string name, std::string_view text, Faults& faults) {
  TsvFile file{std::move(name), {}};
  // Spreadsheet programs add the mark and carriage returns when they save.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (int number = 1; !text.empty(); ++number) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its line break, and then size + 1 would go past the end.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // This has to come before the blank test, which doesn't count a carriage return as blank.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Skipped lines still raise the number, so places match what an editor shows.
    if (line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (DecodeUtf8(line)) {
      file.Lines.push_back({number, SplitCells(line)});
    } else {
      faults.Add({file.Name, number}, "the line is not UTF-8");
    }
  }
  return file;
}

std::vector<std::filesystem::path> TsvFile::Below(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> paths;
  if (!std::filesystem::is_directory(folder)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".tsv") paths.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace wuguan
