/*
 * Opens the page that the caller's data names and, on closing, gives the facility rows back so
 * that the next opening builds them afresh.
 */
#include "hall/facilities/MenuPanel.h"

#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(MenuPanel);

void MenuPanel::OnInit() { RecycleList = {ScrollView(Find("BuyKongfuPanel")).Content()}; }

void MenuPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void MenuPanel::OnOpen() {
  switch (Data().Panel) {
    // The area is handed over first, since opening the page reads it; 0 also clears an earlier
    // request.
    case MenuPanelData::kFacilities: facilities_.AskForArea(Data().Area); return facilities_.OpenPanel();
    case MenuPanelData::kManuals: return manuals_.OpenPanel();
    case MenuPanelData::kRangers: return rangers_.OpenPanel();
    default: return;
  }
}

void MenuPanel::OnClose() { facilities_.Recycle(); }

}  // namespace wuguan
