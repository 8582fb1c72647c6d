#pragma once

#include "combat/battle/FighterHead.h"

namespace wuguan {

class PropertyQiecuoLevel;

// One level of the ladder: beaten, next or still to come.
class Ept_DailyChallengeEnemy : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyQiecuoLevel& row, int currentLevel) const;

 private:
  FighterHead& Ept_Head = Find("Ept_Head").Bind<FighterHead>();
  MyText Text_Level = Find("Text_Level");
  Label Text_Rival = Find("Text_Rival");
  Node Ept_Choice = Find("Ept_Choice");
  Node Ept_Kill = Find("Ept_Kill");
};

}  // namespace wuguan
