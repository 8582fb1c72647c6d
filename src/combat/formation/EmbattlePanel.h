#pragma once

#include "combat/formation/Ept_BattleArray.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// The formation editor. The formation that it shows is the one in use.
class EmbattlePanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  void ChoiceBattleArray(int number);
  void ChoiceElement(int element);
  // Redraws, and tells of the change in power, if the edit did anything.
  void Edit(const std::function<bool(Formation&)>& edit);
  void RefreshDisciple();

  Formation formation_ = Formation::InUse();
  int element_ = 0;  // whose disciples are listed; 0 for all

  Ept_BattleArray& array_ = Find("Ept_BattleArray").Bind<Ept_BattleArray>();
  std::vector<Node> formationTabs_ = Find("Trans_FormationTabs").Children();
  std::vector<Node> elementTabs_ = Find("Trans_ElementTabs").Children();
  ScrollView Ept_PeopleChoice = Find("Ept_PeopleChoice");
  MyText Text_Empty = Find("Text_Empty");
};

}  // namespace wuguan
