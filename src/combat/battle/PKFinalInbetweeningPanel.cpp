/*
 * Shows the title and the line of advice for a win or a loss, both picked by the Win flag it was
 * opened with, and closes on either button.
 */
#include "combat/battle/PKFinalInbetweeningPanel.h"

#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(PKFinalInbetweeningPanel);

void PKFinalInbetweeningPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void PKFinalInbetweeningPanel::OnOpen() {
  Fig_Title.SetFigure(Data().Win ? "PKWin" : "PKLose");
  GameToolsSystem::SkeletonInbetweening(Fig_Title);
  Text_Advice.Text(Data().Win ? 0 : 1);
}

}  // namespace wuguan
