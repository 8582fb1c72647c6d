#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

class PropertySheShi;

// The patriarch temple, with its shrine, wine vats and farm plots.
class PatriarchTemplePanel : public IPanel {
 public:
  explicit PatriarchTemplePanel(Node node) : IPanel(std::move(node), kTempleCell) {}

  void Init() override;

  // Set a slot going when it is first furnished, and at the start. Other kinds of slot are left alone.
  void PutInFarmLand(int slot, const PropertySheShi& row) const;
  void PutInMakeWine(int slot, const PropertySheShi& row) const;
  // Another level has been bought or put in use.
  void ChangeFarmLandInformation(int slot, const PropertySheShi& row) const;
  void ChangeMakeWineInformation(int slot, const PropertySheShi& row) const;

  const Node MoveableArea = Find("Trans_PatriarchTempleMoveableArea");

 private:
  Node Slot(int slot) const { return Find("Position" + std::to_string(slot)); }
};

}  // namespace wuguan
