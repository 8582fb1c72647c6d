/*
 * Shows a round by the bouts that each side won in it, with the beaten side's head greyed and
 * opposite verdicts.
 */
#pragma once

#include "combat/battle/FighterHead.h"
#include "combat/battle/TeamBattle.h"

namespace wuguan {

// One round in the list that a skipped battle shows.
class Ept_PKSkipResult : public UIElement {
 public:
  using UIElement::UIElement;

  // The disciple's Place doubles as the number of the round.
  void Init(const Round& round, const Fighter& disciple, const Fighter& firstEnemy) const;

 private:
  MyText Text_Round = Find("Text_Round");
  MyText Text_Points = Find("Text_Points");
  FighterHead& Ept_My = Find("Ept_My").Bind<FighterHead>();
  FighterHead& Ept_Enemy = Find("Ept_Enemy").Bind<FighterHead>();
  Image Img_MyWinOrLose = Find("Img_MyWinOrLose");
  Image Img_EnemyWinOrLose = Find("Img_EnemyWinOrLose");
};

}  // namespace wuguan
