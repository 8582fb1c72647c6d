#pragma once

#include <optional>

#include "frame/ui/IPanelBuildings.h"
#include "tables/RowList.h"

namespace wuguan {

class Btn_Building;
class PropertySheShi;

// The list of one area's slots in the build menu. Its rows are made as the player scrolls towards them.
class IBuildingPanel : public IPanelBuildings {
 public:
  using Chain = RowList<PropertySheShi>;

  IBuildingPanel(Node node, IPanelBuildingsMark* group, Node tab, std::vector<Chain> slots);

  void Recycle() override;

  // The slot whose next level can be bought now, the first in the list. With `orNearest`, failing that, the
  // one whose next level is the cheapest of those that the hall's reputation allows.
  std::optional<int> SlotToBuy(bool orNearest) const;
  // Once the page is open: scrolls the slot's row into view and rings its next level until it is bought or
  // the menu closes.
  void ShowSlot(int slot);
  // The level that ShowSlot rings, if it can be seen.
  Node Marked() const;

 private:
  void OnOpen() override;
  void FixedUpdate() override;

  void OnScroll();
  void CreateANewEptBuilding();
  void AdjustEptBuildingPosition() const;
  Btn_Building* MarkedButton() const;

  const std::vector<Chain> AllSheshi;
  const int slotCount_ = static_cast<int>(AllSheshi.size());
  ScrollView view_ = Self().Child(0);
  // The rows wanted so far. Those that are not there yet come one a step.
  int makeIndex_ = 0;
  const PropertySheShi* marked_ = nullptr;
  bool markMade_ = false;
};

}  // namespace wuguan
