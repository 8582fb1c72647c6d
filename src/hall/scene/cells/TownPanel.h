#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The town outside the gate, with its shops and the road to the forge mountain.
class TownPanel : public IPanel {
 public:
  explicit TownPanel(Node node) : IPanel(std::move(node), kTownCell) {}

  void Init() override;

  // Each is shown once its function unlocks.
  const Node Ept_RedPoint_CastSwordMountain = Find("Ept_RedPoint_CastSwordMountain");
  const Node Ept_RedPoint_Letter = Find("Ept_RedPoint_Letter");
  const Node Ept_RedPoint_DailyChallenge = Find("Ept_RedPoint_DailyChallenge");
  const Node Ept_RedPoint_MysteryMen = Find("Ept_RedPoint_MysteryMen");
};

}  // namespace wuguan
