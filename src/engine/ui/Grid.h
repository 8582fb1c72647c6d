#pragma once

#include "engine/scene/Node.h"

namespace wuguan {

// A handle to a CellGrid of a template.
class Grid : public Node {
 public:
  struct Layout {
    Vec2 cell;
    Vec2 spacing;
    float left = 0;
    float top = 0;
    float bottom = 0;
    // At most one of the two is fixed; the other is 0.
    int columns = 0;
    int rows = 0;
  };

  Grid() = default;
  Grid(const Node& node) : Node(node, "wuguan::GridItem") {}

  Layout GetLayout() const;
  // A grid that does not arrange leaves its children where they are put.
  void SetArranges(bool arranges) const;
  // Makes the grid as long as `lines` rows, or columns when its rows are fixed, and `extra` more.
  void FitLines(int lines, float extra = 0) const;
};

}  // namespace wuguan
