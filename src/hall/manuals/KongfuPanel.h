#pragma once

#include "frame/ui/IPanelMenus.h"

namespace wuguan {

// The build menu's page of kung-fu manuals.
class KongfuPanel : public IPanelMenus {
 public:
  using IPanelMenus::IPanelMenus;

  // Draws the price or the owned mark of every entry again.
  void Refresh() const;

 private:
  void OnOpen() override;

  ScrollView BuyKongfuPanel = Find("BuyKongfuPanel");
};

}  // namespace wuguan
