#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class Disciple;

struct YouLiPanelData : UIPanelData {
  std::string DiscipleID;
};

// What a disciple has brought home: an encounter to hear, a task to do or a battle to fight.
class YouLiPanel : public Panel<YouLiPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {rewards_}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void ShowTask(Disciple& disciple, const std::string& eventId) const;
  void DoTask();
  void Fight();

  Node rewards_ = Find("Rewards");
};

}  // namespace wuguan
