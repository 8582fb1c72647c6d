/*
 * Sets up the library's picture slots and walker area, then the clicks that open the master's
 * panel and the current dialogue. Its lock shows the level of the Plot function.
 */
#include "hall/scene/cells/ScriptureLibraryPanel.h"

#include "disciples/master/ZhangMenPanel.h"
#include "frame/ui/PanelKit.h"
#include "hall/walkers/IMoveableArea.h"
#include "progress/plot/DialogueMessengerPanel.h"

namespace wuguan {

void ScriptureLibraryPanel::Init() {
  IPanel::Init();
  MoveableArea.Bind<Trans_ScriptureLibraryMoveableArea>().Init();
  OnClick("Btn_ZhangMen", [] { PanelKit::OpenPanel<ZhangMenPanel>(); });
  OnClick("Btn_WuGuanEnemy", DialogueMessengerPanel::OpenCurrent);
  ShowLockLevel(GameFunction::Plot);
}

}  // namespace wuguan
