#include "hall/scene/cells/PatriarchTemplePanel.h"

#include "frame/ui/PanelKit.h"
#include "hall/walkers/IMoveableArea.h"

namespace wuguan {

void PatriarchTemplePanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_PatriarchTempleMoveableArea>().Init();
  ShowLockLevel(GameFunction::Prayer);
}

}  // namespace wuguan
