#pragma once

#include "frame/ui/IPanelMenus.h"

namespace wuguan {

// A page of the disciples' hub. Its group is the hub's, so a page can tell which page is open and change it.
class IPanelDisciple : public IPanelMenus {
 public:
  IPanelDisciple(Node node, IPanelBuildingsMark* menu, Node tab, Node title = {})
      : IPanelMenus(std::move(node), menu, std::move(tab), std::move(title)), menus_(menu) {}

  IPanelBuildingsMark& CurentMenus() const { return *menus_; }

 private:
  IPanelBuildingsMark* menus_;
};

}  // namespace wuguan
