#pragma once

#include "combat/duel/ZhangMenBattlePanelData.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// A rival master's challenge to a duel, which a full formation may accept.
class ZhangMenBattleChoicePanel : public Panel<ZhangMenBattleChoicePanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Accept();
};

}  // namespace wuguan
