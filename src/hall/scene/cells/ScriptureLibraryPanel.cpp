#include "hall/scene/cells/ScriptureLibraryPanel.h"

#include "frame/ui/PanelKit.h"

namespace wuguan {

void ScriptureLibraryPanel::Init() {
  IPanel::Init();
  ShowLockLevel(GameFunction::Plot);
}

}  // namespace wuguan
