#pragma once

#include "frame/ui/UIPanel.h"
#include "persistence/values/WuGuanEvent.h"

namespace wuguan {

struct EventWuGuanEventPanelData : UIPanelData {
  WuGuanEvent Event;
};

// A rival's challenge: who has come and what beating them pays. Fought or given up, it is gone.
class EventWuGuanEventPanel : public Panel<EventWuGuanEventPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Trans_Enemy, Trans_Reward}; }
  void ButtonAddListener() override;
  void OnOpen() override;
  void Fight();

  Node Trans_Enemy = Find("Trans_Enemy");
  Node Trans_Reward = Find("Trans_Reward");
  WuGuanEvent event_;
};

}  // namespace wuguan
