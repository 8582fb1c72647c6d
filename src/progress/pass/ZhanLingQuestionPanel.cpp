/*
 * Shows the explanation of the battle pass, with two buttons that both close it.
 */
#include "progress/pass/ZhanLingQuestionPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(ZhanLingQuestionPanel);

void ZhanLingQuestionPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

}  // namespace wuguan
