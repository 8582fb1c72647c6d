#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The reward for clearing the whole ladder, once a day.
class DailyChallengeRewardPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Ept_Reward}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void Claim();

  Node Ept_Reward = Find("Ept_Reward");
  Node Btn_Reward = Find("Btn_Reward");
  MyText Text_Reward = Find("Text_Reward");
  MyText Text_Hint = Find("Text_Hint");
};

}  // namespace wuguan
