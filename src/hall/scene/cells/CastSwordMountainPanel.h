#pragma once

#include "hall/scene/IPanel.h"

namespace wuguan {

// The forge mountain: the mine, the ore shed, the furnace and the anvil.
class CastSwordMountainPanel : public IPanel {
 public:
  explicit CastSwordMountainPanel(Node node) : IPanel(std::move(node), kForgeCell) {}

  const Node Btn_MineGame = Find("Btn_MineGame");
  const MyText Text_HangUpTime = Find("Text_HangUpTime");
  const MyText Text_CastTime = Find("Text_CastTime");
};

}  // namespace wuguan
