#pragma once

#include "frame/ui/UIPanel.h"
#include "progress/pass/ZhanLing.h"

namespace wuguan {

struct ZhanLingRewardDetailPanelData {
  ZhanLing::Period Period = ZhanLing::Period::Daily;
  int Chest = 0;  // from 0
};

// Shows what a chest of the battle pass holds, and opens it.
class ZhanLingRewardDetailPanel : public Panel<ZhanLingRewardDetailPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override { ShowChest(); }
  void ShowChest() const;
  void Claim();
};

}  // namespace wuguan
