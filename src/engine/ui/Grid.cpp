/*
 * Reads and writes the layout properties of the item behind a handle, and works out the length
 * that a number of lines takes up.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/NodeState.h"
#include "engine/ui/GridItem.h"

namespace wuguan {

Grid::Layout Grid::GetLayout() const {
  const auto* grid = ItemOf<GridItem>(*this);
  if (!grid) return {};
  return {{grid->cellWidth, grid->cellHeight},
          {grid->columnSpacing, grid->rowSpacing},
          grid->leftPadding,
          grid->topPadding,
          grid->bottomPadding,
          grid->columns,
          grid->rows};
}

void Grid::SetArranges(bool arranges) const { Write(*this, "arranges", arranges); }

void Grid::FitLines(int lines, float extra) const {
  const Layout layout = GetLayout();
  // The last line has no spacing after it: 3 lines of 100 with spacing 10 take 110 * 3 - 10 = 320.
  const Vec2 length = (layout.cell + layout.spacing) * static_cast<float>(lines) - layout.spacing;
  if (layout.rows > 0) {
    Write(*this, "width", std::max(0.f, length.x + layout.left + extra));
  } else {
    Write(*this, "height", std::max(0.f, length.y + layout.top + layout.bottom + extra));
  }
}

}  // namespace wuguan
