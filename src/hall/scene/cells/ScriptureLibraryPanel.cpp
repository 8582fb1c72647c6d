#include "hall/scene/cells/ScriptureLibraryPanel.h"

#include "frame/ui/PanelKit.h"
#include "hall/walkers/IMoveableArea.h"

namespace wuguan {

void ScriptureLibraryPanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_ScriptureLibraryMoveableArea>().Init();
  ShowLockLevel(GameFunction::Plot);
}

}  // namespace wuguan
