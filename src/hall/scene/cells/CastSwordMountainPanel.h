#pragma once

#include "hall/scene/IPanel.h"
#include "persistence/seams/ForgeDisplay.h"

namespace wuguan {

// The forge mountain: the mine, the ore shed, the furnace and the anvil.
class CastSwordMountainPanel : public IPanel, public IForgeDisplay {
 public:
  explicit CastSwordMountainPanel(Node node) : IPanel(std::move(node), kForgeCell) {}

  void Init() override;
  void RefreshCastTime() override;
  void RefreshHangUpTime() override;
  // Opens the dig game, or says why the digger cannot be had.
  static void OpenMineGame();

  const Node Btn_MineGame = Find("Btn_MineGame");
  const MyText Text_HangUpTime = Find("Text_HangUpTime");
  const MyText Text_CastTime = Find("Text_CastTime");

 private:
  void FixedUpdate() override;
};

}  // namespace wuguan
