/*
 * Sets up the main hall's two walker areas, plaque, treasure bowl and inner door. ShowHallName
 * reads the name afresh on each call, so calling it again is enough to bring the plaque up to
 * date.
 */
#include "hall/scene/cells/MartialClubPanel.h"

#include "disciples/master/ZhangMenSystem.h"
#include "hall/bowl/TreasureBowl.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "hall/scene/GestureSystem.h"
#include "hall/walkers/Trans_MoveableArea.h"

namespace wuguan {

void MartialClubPanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_MoveableArea>().Init();
  OutDoorArea.Bind<Trans_OutDoorArea>();
  ShowHallName();
  Find("Btn_TreasureBowl").Bind<TreasureBowl>();
  OnLandmark("Btn_InsideDoor", [] { GestureSystem::Instance().PanelMove(kAreaTown, 0); });
}

void MartialClubPanel::ShowHallName() const {
  Label(Find("Text_HallName")).SetText(ZhangMenSystem().ShownWuGuanName());
}

}  // namespace wuguan
