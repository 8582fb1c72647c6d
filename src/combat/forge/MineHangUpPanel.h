#pragma once

#include "frame/ui/PanelKit.h"

namespace wuguan {

// The ore shed: the haul so far, the mining level, and the two ways to collect.
class MineHangUpPanel : public Panel<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::ForgeMountain;

  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Reward.Content()}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void GetMine(bool byAdvert) const;

  ScrollView Reward = Find("Reward");
  MyText Text_Level = Find("Text_Level");
  MyText Text_Process = Find("Text_Process");
  Slider Sld_Process = Find("Sld_Process");
  MyText Text_Time = Find("Text_Time");
};

}  // namespace wuguan
