#pragma once

#include "combat/skills/SkillRoulette.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

struct SkillGetPanelData {
  int Index = 1;  // the slot, 1 to 3
  wuguan::Disciple* Disciple = nullptr;
};

// The roulette on which an empty skill slot finds its skill.
class SkillGetPanel : public Panel<SkillGetPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  SkillRoulette Roulette() const { return {*Data().Disciple, Data().Index - 1}; }
  Node Cell(int cell) const;
  void ShowDraw();
  void ShowChoice(std::optional<int> cell);
  void ShowCost();
  void Spin();
  void RedrawByAdvert();

  Node MoveChoice = Find("MoveChoice");
  Button Btn_Learn = Find("Btn_Learn");
  MyText Text_Cost = Find("Text_Cost");
  Label Text_Choice = Find("Text_Choice");
  // The marker's cell, from which the next walk sets out.
  int position_ = 0;
  Tween walk_;
};

}  // namespace wuguan
