#include "engine/scene/DepthSort.h"

#include <QQuickItem>
#include <algorithm>
#include <vector>

#include "engine/scene/NodeState.h"

namespace wuguan {
namespace {

// Whether the bottoms stand in order once the one at `skipped` is left out.
bool InOrderWithout(const qreal* bottoms, int count, int skipped) {
  int previous = -1;
  for (int i = 0; i < count; ++i) {
    if (i == skipped) continue;
    if (previous >= 0 && bottoms[i] < bottoms[previous]) return false;
    previous = i;
  }
  return true;
}

// Most often one walker has crossed its neighbours and the others stand as they were: it alone moves, to
// where an ordering that keeps level children in their order would put it. False when more than one must.
bool MovedOne(std::vector<NodeState*>& states, const qreal* bottoms, int descent) {
  const int count = static_cast<int>(states.size());
  if (InOrderWithout(bottoms, count, descent)) {
    // It has come up: in front of the first before it that stands lower.
    int before = 0;
    while (bottoms[before] <= bottoms[descent]) ++before;
    std::rotate(states.begin() + before, states.begin() + descent, states.begin() + descent + 1);
    return true;
  }
  const int sunk = descent - 1;
  if (!InOrderWithout(bottoms, count, sunk)) return false;
  // It has gone down: behind the last after it that stands higher, or level.
  int after = descent;
  while (after + 1 < count && bottoms[after + 1] < bottoms[sunk]) ++after;
  std::rotate(states.begin() + sunk, states.begin() + sunk + 1, states.begin() + after + 1);
  return true;
}

}  // namespace

void SortByDepth(const Node& parent) {
  QQuickItem* item = parent.Item();
  if (!item) return;
  NodeState* state = NodeState::Existing(item);
  if (!state) state = NodeState::Of(item).get();
  std::vector<NodeState*>& states = state->ChildStates();
  const int count = static_cast<int>(states.size());
  // The walkers are checked every step and seldom change places: most often this is all. Where each child
  // stands once placed, since walkers go on moving between two frames without Qt hearing of it; in scratch
  // room that is kept for the next call.
  static std::vector<qreal> scratch;
  if (scratch.size() < states.size()) scratch.resize(states.size());
  qreal* const bottoms = scratch.data();
  NodeState* const* const children = states.data();
  int descent = 0;
  for (; descent < count; ++descent) {
    bottoms[descent] = children[descent]->PlacedBottom();
    if (descent > 0 && bottoms[descent] < bottoms[descent - 1]) break;
  }
  if (descent == count) return;
  for (int i = descent + 1; i < count; ++i) bottoms[i] = children[i]->PlacedBottom();
  // Qt restacks the items themselves only before it draws or shows their order to anyone.
  state->RestackLater();
  if (MovedOne(states, bottoms, descent)) return;

  // By insertion, since few have changed places: children that stand level keep their order.
  static std::vector<int> orderScratch;
  static std::vector<NodeState*> beforeScratch;
  if (orderScratch.size() < states.size()) orderScratch.resize(states.size());
  int* const order = orderScratch.data();
  for (int i = 0; i < count; ++i) {
    int at = i;
    for (; at > 0 && bottoms[order[at - 1]] > bottoms[i]; --at) order[at] = order[at - 1];
    order[at] = i;
  }
  beforeScratch.assign(states.begin(), states.end());
  NodeState* const* const before = beforeScratch.data();
  NodeState** const sorted = states.data();
  for (int at = 0; at < count; ++at) sorted[at] = before[order[at]];
}

}  // namespace wuguan
