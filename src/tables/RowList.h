#pragma once

#include <string>
#include <vector>

namespace wuguan {

// What a table query gives. No entry is null, and the rows last for the whole run.
template <class Row>
using RowList = std::vector<const Row*>;

// The rows of a weighted draw with their stored weights, ready for RandomSystem.
template <class Row>
struct Candidates {
  RowList<Row> Rows;
  std::vector<std::string> Pros;
};

// The rows with the weights of their Percent column.
template <class Row>
Candidates<Row> Weighted(const RowList<Row>& rows) {
  Candidates<Row> candidates{rows, {}};
  for (const Row* row : rows) candidates.Pros.push_back(row->Percent());
  return candidates;
}

}  // namespace wuguan
