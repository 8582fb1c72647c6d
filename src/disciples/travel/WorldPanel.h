#pragma once

#include "frame/ui/IPanelMenus.h"

namespace wuguan {

// The map of the seven regions, with a marker for every disciple who is away.
class WorldPanel : public IPanelMenus {
 public:
  using IPanelMenus::IPanelMenus;

  void Refresh() const;

 private:
  void Awake() override;
  void OnOpen() override;
  void ShowArrows() const;

  ScrollView Img_WorldMap = Find("Img_WorldMap");
  ScrollView across_ = Img_WorldMap.Content();
  Scope listening_;
};

}  // namespace wuguan
