#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The main hall: the street, the gate and the training yard.
class MartialClubPanel : public IPanel {
 public:
  explicit MartialClubPanel(Node node) : IPanel(std::move(node), kMainHallCell) {}

  void Init() override;
  // Writes the hall's name on the plaque over the gate.
  void ShowHallName() const;

  // A walker whose feet are at or below this height is inside.
  const Node Trans_DoorPos = Find("Trans_DoorPos");
  const Node Trans_InDoorPos = Find("Trans_InDoorPos");
  // Where guests appear and leave.
  const Node Trans_BornPos = Find("Trans_BornPos");
  // Where a guest stands at the treasure bowl.
  const Node Trans_TreasureBowl = Find("Trans_TreasureBowl");
  // The parents of the walkers outside and inside. The facilities stand in the second.
  const Node OutDoorArea = Find("Trans_OutDoorArea");
  const Node MoveableArea = Find("Trans_MoveableArea");
};

}  // namespace wuguan
