/*
 * Sets up the tiger hall's walker area, its lock text for the Rangers function and its copying
 * tables.
 */
#include "hall/scene/cells/TigerHallPanel.h"

#include "frame/ui/PanelKit.h"
#include "hall/scene/cells/CopyBookTable.h"
#include "hall/walkers/IMoveableArea.h"

namespace wuguan {
namespace {

constexpr int kCopyBookTables = 6;

}  // namespace

void TigerHallPanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_TigerHallMoveableArea>().Init();
  ShowLockLevel(GameFunction::Rangers);
  // The nodes are numbered from 1, so the names run from CopyBookTable1 to CopyBookTable6.
  for (int i = 1; i <= kCopyBookTables; ++i) Find("CopyBookTable" + std::to_string(i)).Bind<CopyBookTable>();
}

}  // namespace wuguan
