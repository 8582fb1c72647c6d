#include "hall/scene/cells/MartialClubPanel.h"

#include "hall/scene/GestureSystem.h"

namespace wuguan {

void MartialClubPanel::Init() {
  IPanel::Init();
  OnClick("Btn_InsideDoor", [] { GestureSystem::Instance().PanelMove(kAreaTown, 0); });
}

}  // namespace wuguan
