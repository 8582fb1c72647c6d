#include "hall/scene/cells/MartialClubPanel.h"

#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/scene/GestureSystem.h"
#include "hall/walkers/Trans_MoveableArea.h"

namespace wuguan {

void MartialClubPanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_MoveableArea>().Init();
  OutDoorArea.Bind<Trans_OutDoorArea>();
  OnClick("Btn_InsideDoor", [] { GestureSystem::Instance().PanelMove(kAreaTown, 0); });
}

}  // namespace wuguan
