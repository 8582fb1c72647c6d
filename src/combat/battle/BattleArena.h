#pragma once

#include "combat/battle/Bout.h"
#include "combat/battle/Ring.h"

namespace wuguan {

// Acts a team battle out on the ring: one blow for each stat, struck by the side that takes it, while the
// rest of both teams look on.
class BattleArena : public UIElement {
 public:
  using UIElement::UIElement;

  // The two whose places are given take the ring.
  void LineUp(const BySide<Fighters>& teams, BySide<int> places, const Bout& bout) const;
  // The blows fill `seconds`, and then the loser falls.
  Tween Fight(const Bout& bout, float seconds) const;
  void Finish(Side winner) const;

 private:
  Ring& ring_ = Find("Anim_Fight").Bind<Ring>();
  BySide<Node> benches_{Find("Trans_MyBench"), Find("Trans_EnemyBench")};
  Image Img_Stat = Find("Img_Stat");
};

}  // namespace wuguan
