/*
 * Turns each fault into one line of text and prints the kept lines to stderr.
 */
#include "import/source/Faults.h"

#include <fmt/core.h>

#include <algorithm>

namespace wuguan {

void Faults::Add(const Place& place, const std::string& reason) {
  std::string line = place.File;
  if (place.Line > 0) line += fmt::format(":{}", place.Line);
  if (place.Column > 0) line += fmt::format(":{}", place.Column);
  line += ": error: " + reason;
  // Searching the list, rather than keeping a set, preserves the order in which faults were met.
  if (std::ranges::find(lines_, line) == lines_.end()) lines_.push_back(std::move(line));
}

void Faults::Print() const {
  for (const std::string& line : lines_) fmt::print(stderr, "{}\n", line);
}

}  // namespace wuguan
