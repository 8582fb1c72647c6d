#include "hall/scene/cells/PatriarchTemplePanel.h"

#include "frame/ui/PanelKit.h"

namespace wuguan {

void PatriarchTemplePanel::Init() {
  IPanel::Init();
  ShowLockLevel(GameFunction::Prayer);
}

}  // namespace wuguan
