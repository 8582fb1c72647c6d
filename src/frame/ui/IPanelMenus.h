#pragma once

#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

// A page of a menu. It goes on working while closed, and is drawn over its siblings while open.
//
//   IPanelBuildingsMark CurrentMenus;
//   KongfuPanel& manuals_ = Find("KongfuPanel").Bind<KongfuPanel>(&CurrentMenus, Find("Btn_Kongfu"));
class IPanelMenus : public IPanelBuildings {
 public:
  IPanelMenus(Node node, IPanelBuildingsMark* menu, Node tab, Node title = {})
      : IPanelBuildings(std::move(node), menu, std::move(tab), std::move(title)) {
    Canvas = true;
    Self().SetDrawn(false);
  }

  void OpenPanel() override {
    Self().SetAsLastSibling();
    IPanelBuildings::OpenPanel();
  }
};

}  // namespace wuguan
