#pragma once

#include "combat/skills/SkillTraining.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

struct SkillUpdatePanelData {
  wuguan::Disciple* Disciple = nullptr;
  int Index = 1;  // the slot, 1 to 3
};

// A learnt skill, to be raised or forgotten.
class SkillUpdatePanel : public Panel<SkillUpdatePanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  SkillTraining Training() const { return {*Data().Disciple, Data().Index - 1}; }
  void Refresh();
};

}  // namespace wuguan
