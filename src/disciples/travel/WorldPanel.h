#pragma once

#include "disciples/widgets/IPanelDisciple.h"

namespace wuguan {

// The map of the seven regions, with a marker for every disciple who is away.
class WorldPanel : public IPanelDisciple {
 public:
  using IPanelDisciple::IPanelDisciple;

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
