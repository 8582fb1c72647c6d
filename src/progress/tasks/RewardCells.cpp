/*
 * Walks the cells, not the stacks: with five cells and two stacks, cells 0 and 1 are filled and
 * three are hidden.
 */
#include "progress/tasks/RewardCells.h"

#include "frame/ui/rewards/Ept_PropertyGot.h"

namespace wuguan {

void ShowRewardCells(const Node& cells, const std::vector<PropertyType>& stacks) {
  for (int i = 0; i < cells.ChildCount(); ++i) {
    const bool used = i < std::ssize(stacks);
    cells.Child(i).SetActive(used);
    if (used) cells.Child(i).Bind<Ept_PropertyGot>().Init(stacks[i]);
  }
}

}  // namespace wuguan
