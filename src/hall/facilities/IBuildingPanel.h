#pragma once

#include "frame/ui/IPanelBuildings.h"
#include "tables/RowList.h"

namespace wuguan {

class PropertySheShi;

// The list of one area's slots in the build menu. Its rows are made as the player scrolls towards them.
class IBuildingPanel : public IPanelBuildings {
 public:
  using Chain = RowList<PropertySheShi>;

  IBuildingPanel(Node node, IPanelBuildingsMark* group, Node tab, std::vector<Chain> slots);

  void Recycle() override;

 private:
  void OnOpen() override;
  void FixedUpdate() override;

  void OnScroll();
  void CreateANewEptBuilding();
  void AdjustEptBuildingPosition() const;

  const std::vector<Chain> AllSheshi;
  const int slotCount_ = static_cast<int>(AllSheshi.size());
  ScrollView view_ = Self().Child(0);
  // The rows wanted so far. Those that are not there yet come one a step.
  int makeIndex_ = 0;
};

}  // namespace wuguan
