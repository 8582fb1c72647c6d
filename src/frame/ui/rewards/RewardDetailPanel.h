#pragma once

#include "engine/ui/Grid.h"
#include "frame/ui/UIPanel.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

enum class RewardDetailType {
  ClickToClose,  // a sheet that waits for a tap
  ShowDetail,    // a strip that rises and closes itself
  Tip,           // one toast for each stack
};

struct RewardDetailPanelData : UIPanelData {
  std::vector<PropertyType> PropertyTypes;
  wuguan::RewardDetailType RewardDetailType = wuguan::RewardDetailType::ClickToClose;
  // A line above the sheet's items on why they come; none when empty.
  std::string Why;
};

// Shows what the player has just received. It grants nothing.
class RewardDetailPanel : public Panel<RewardDetailPanelData> {
 public:
  using Panel::Panel;

  // Opens the popup. Without a stage it does nothing and gives null, so a rule may call it.
  static RewardDetailPanel* Present(std::vector<PropertyType> stacks,
                                    RewardDetailType type = RewardDetailType::ClickToClose,
                                    std::string why = {});
  // With a line above the items that says where they come from.
  static RewardDetailPanel* Present(std::vector<PropertyType> stacks, std::string source);

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void PlayOpenMusic() override;

  void ShowSheet() const;
  void ShowStrip();
  void ShowToasts() const;
  void AddCells(const Node& container, bool white) const;

  Node Btn_Back = Find("Btn_Back");
  Node Ept_ClickToClose = Find("Ept_ClickToClose");
  ScrollView ClickReward = Find("ClickReward");
  Node ClickRewardLess = Find("ClickRewardLess");
  Node Ept_FastToClose = Find("Ept_FastToClose");
  Node FastRewardLess = Find("FastRewardLess");
  Tween rise_;
};

}  // namespace wuguan
