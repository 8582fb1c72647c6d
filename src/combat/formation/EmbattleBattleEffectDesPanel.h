#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The table of what a formation gains from each element.
class EmbattleBattleEffectDesPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
};

}  // namespace wuguan
