#include "engine/scene/DepthSort.h"

#include <QQuickItem>
#include <algorithm>
#include <vector>

#include "engine/scene/NodeState.h"

namespace wuguan {
namespace {

// Where the child stands once placed: walkers go on moving between two frames without Qt hearing of it.
qreal Bottom(const NodeState& child) { return child.PlacedBottom(); }

// Which of the children can stay where they are, given their old places in their new order: the longest run
// of them that already stands in order. Those at either end that keep their places are in every such run, so
// the search covers only the stretch between them.
std::vector<char> Staying(const std::vector<int>& order) {
  const int count = static_cast<int>(order.size());
  std::vector<char> staying(count, 1);
  int first = 0, last = count - 1;
  while (first < count && order[first] == first) ++first;
  while (last > first && order[last] == last) --last;
  // The last child of the best run of each length so far, by its place in `order`, and each one's forerunner.
  std::vector<int> ends;
  std::vector<int> before(count, -1);
  for (int at = first; at <= last; ++at) {
    staying[order[at]] = 0;
    const auto place = std::ranges::lower_bound(ends, order[at], {}, [&](int end) { return order[end]; });
    if (place != ends.begin()) before[at] = *std::prev(place);
    if (place == ends.end()) {
      ends.push_back(at);
    } else {
      *place = at;
    }
  }
  for (int at = ends.empty() ? -1 : ends.back(); at >= 0; at = before[at]) staying[order[at]] = 1;
  return staying;
}

// Whether the bottoms stand in order once the one at `skipped` is left out.
bool InOrderWithout(const std::vector<qreal>& bottoms, int skipped) {
  const int count = static_cast<int>(bottoms.size());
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
// The children's states follow them.
bool MovedOne(const QList<QQuickItem*>& children, std::vector<NodeState*>& states,
              const std::vector<qreal>& bottoms, int descent) {
  const int count = static_cast<int>(children.size());
  if (InOrderWithout(bottoms, descent)) {
    // It has come up: in front of the first before it that stands lower.
    int before = 0;
    while (bottoms[before] <= bottoms[descent]) ++before;
    children[descent]->stackBefore(children[before]);
    std::rotate(states.begin() + before, states.begin() + descent, states.begin() + descent + 1);
    return true;
  }
  const int sunk = descent - 1;
  if (!InOrderWithout(bottoms, sunk)) return false;
  // It has gone down: behind the last after it that stands higher, or level.
  int after = descent;
  while (after + 1 < count && bottoms[after + 1] < bottoms[sunk]) ++after;
  children[sunk]->stackAfter(children[after]);
  std::rotate(states.begin() + sunk, states.begin() + sunk + 1, states.begin() + after + 1);
  return true;
}

}  // namespace

void SortByDepth(const Node& parent) {
  if (!parent.Item()) return;
  const QList<QQuickItem*> children = parent.Item()->childItems();
  std::vector<NodeState*>& states = NodeState::Of(parent.Item())->ChildStates(children);
  const int count = static_cast<int>(children.size());
  // The walkers are checked every step and seldom change places: most often this is all.
  // Scratch room, kept for the next call.
  static std::vector<qreal> bottoms;
  bottoms.resize(count);
  int descent = 0;
  for (; descent < count; ++descent) {
    bottoms[descent] = Bottom(*states[descent]);
    if (descent > 0 && bottoms[descent] < bottoms[descent - 1]) break;
  }
  if (descent == count) return;
  for (int i = descent + 1; i < count; ++i) bottoms[i] = Bottom(*states[i]);
  if (MovedOne(children, states, bottoms, descent)) return;

  // By insertion, since few have changed places: children that stand level keep their order.
  std::vector<int> order(count);
  for (int i = 0; i < count; ++i) {
    int at = i;
    for (; at > 0 && bottoms[order[at - 1]] > bottoms[i]; --at) order[at] = order[at - 1];
    order[at] = i;
  }

  // Whatever is restacked has to be drawn again: only those outside the longest run already in order move,
  // each just in front of the one that follows it, from the back.
  const std::vector<char> staying = Staying(order);
  for (int at = count - 1; at >= 0; --at) {
    QQuickItem* child = children[order[at]];
    if (staying[order[at]]) continue;
    if (at + 1 < count) {
      child->stackBefore(children[order[at + 1]]);
    } else if (QQuickItem* last = parent.Item()->childItems().back(); last != child) {
      child->stackAfter(last);
    }
  }
  // They now stand in that order.
  const std::vector<NodeState*> before = states;
  for (int at = 0; at < count; ++at) states[at] = before[order[at]];
}

}  // namespace wuguan
