#pragma once

#include "frame/ui/UIPanel.h"
#include "hall/facilities/BuildingPanel.h"
#include "hall/manuals/KongfuPanel.h"
#include "hall/rangers/RangerPanel.h"

namespace wuguan {

struct MenuPanelData : UIPanelData {
  enum Page { kFacilities = 1, kManuals, kRangers };

  // Any other number opens no page.
  int Panel = kFacilities;
  // The area page of facilities that a task asks for; with 0 the page opens where the next purchase lies.
  int Area = 0;
};

// The build menu, with its pages of facilities, manuals and rangers.
class MenuPanel : public Panel<MenuPanelData> {
 public:
  using Panel::Panel;

  void RefreshManuals() const { manuals_.Refresh(); }

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  IPanelBuildingsMark CurrentMenus;
  BuildingPanel& facilities_ = Find("BuildingPanel").Bind<BuildingPanel>(&CurrentMenus, Find("Btn_Building"));
  KongfuPanel& manuals_ = Find("KongfuPanel").Bind<KongfuPanel>(&CurrentMenus, Find("Btn_Kongfu"));
  RangerPanel& rangers_ = Find("RangerPanel").Bind<RangerPanel>(&CurrentMenus, Find("Btn_Ranger"));
};

}  // namespace wuguan
