#pragma once

#include "combat/battle/HallBanner.h"
#include "combat/battle/PKPanelData.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// Both teams side by side before a battle, which it starts once every place of the formation is filled.
class PKTeamPanel : public Panel<PKTeamPanelData> {
 public:
  using Panel::Panel;

  void RefreshMyTeamEmbattle();

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void StartBattle();

  HallBanner& Ept_MyHall = Find("Ept_MyHall").Bind<HallBanner>();
  HallBanner& Ept_EnemyHall = Find("Ept_EnemyHall").Bind<HallBanner>();
  Node Ept_MyChoice = Find("Ept_MyChoice").Child(0);
  Node Ept_EnemyChoice = Find("Ept_EnemyChoice").Child(0);
  Node Btn_Start = Find("Btn_Start");
  Node Text_Incomplete = Find("Text_Incomplete");
};

}  // namespace wuguan
