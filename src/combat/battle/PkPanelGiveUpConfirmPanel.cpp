/*
 * Runs the caller's callback, if there is one, on a yes and then closes; the other three buttons
 * only close.
 */
#include "combat/battle/PkPanelGiveUpConfirmPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(PkPanelGiveUpConfirmPanel);

void PkPanelGiveUpConfirmPanel::ButtonAddListener() {
  for (const char* button : {"Btn_No", "Btn_Close", "Btn_Back"}) OnClick(button, [this] { CloseSelf(); });
  OnClick("Btn_Yes", [this] {
    if (Data().DoAfterConfirm) Data().DoAfterConfirm();
    CloseSelf();
  });
}

}  // namespace wuguan
