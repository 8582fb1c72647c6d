#pragma once

#include <string>
#include <vector>

namespace wuguan {

// Lines and columns count from 1; 0 means the whole file or the whole line. A column is a cell.
struct Place {
  std::string File;
  int Line = 0;
  int Column = 0;
};

// Collects what is wrong with the content, so that one run reports every fault with its place.
class Faults {
 public:
  // A fault met twice, as happens once in each language, is kept once.
  void Add(const Place& place, const std::string& reason);

  bool Any() const { return !lines_.empty(); }
  // "file:line:column: error: reason", the form that editors jump to.
  const std::vector<std::string>& Lines() const { return lines_; }
  void Print() const;

 private:
  std::vector<std::string> lines_;
};

}  // namespace wuguan
