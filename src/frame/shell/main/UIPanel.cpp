/*
 * Binds the main screen to its child node and starts it as soon as this host is set up.
 */
#include "frame/shell/main/UIPanel.h"

#include "frame/shell/main/UIMainPanel.h"
#include "frame/ui/PanelDock.h"

namespace wuguan::BrisvaneMartialClub {

REGISTER_SCREEN(UIPanel);

void UIPanel::OnInit() {
  TopUI = true;
  Find("UIMainPanel").Bind<UIMainPanel>().Init();
}

}  // namespace wuguan::BrisvaneMartialClub
