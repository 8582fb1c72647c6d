#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// What the rows of a bonus group pay.
template <class Rows>
std::vector<PropertyType> StacksOf(const Rows& rows) {
  std::vector<PropertyType> stacks;
  for (const auto* row : rows) stacks.push_back(row->Stack());
  return stacks;
}

// Shows the stacks in the item cells of a RewardCells template, and hides the cells that are left over.
void ShowRewardCells(const Node& cells, const std::vector<PropertyType>& stacks);

}  // namespace wuguan
