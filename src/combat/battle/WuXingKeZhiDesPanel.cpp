/*
 * Registers the page and lets either of its two buttons close it.
 */
#include "combat/battle/WuXingKeZhiDesPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(WuXingKeZhiDesPanel);

void WuXingKeZhiDesPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

}  // namespace wuguan
