/*
 * Declares a panel that fills Trans_Buffs on opening and shows Text_Empty when no buff is held.
 */
#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The ladder buffs held today.
class DailyChallengeBuffDetailPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  // OnOpen only adds cards, so their parent is registered for recycling.
  void OnInit() override { RecycleList = {Trans_Buffs}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  Node Trans_Buffs = Find("Trans_Buffs");
  Node Text_Empty = Find("Text_Empty");
};

}  // namespace wuguan
