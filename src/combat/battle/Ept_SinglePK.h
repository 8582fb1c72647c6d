#pragma once

#include "combat/battle/Bout.h"
#include "combat/battle/FighterHead.h"

namespace wuguan {

// One bout in the battle's list: both heads, the three stats as bars that push against each other, and the
// buffs that were used.
class Ept_SinglePK : public UIElement {
 public:
  using UIElement::UIElement;

  // The stats grow for this long, and then the verdict is stamped.
  static constexpr float kAnimTime = 1.5f;

  // Shows the bout as not yet fought, and returns the tween that fights it.
  Tween Init(const Bout& bout, const Fighter& disciple, const Fighter& enemy) const;

 private:
  struct StatRow {
    Node bar;
    MyText number;
    Node perfect;
  };
  struct Corner {
    FighterHead* head;
    Image verdict;
    MyText counter;
    ByStat<StatRow> rows;
  };
  Corner FindCorner(const std::string& side) const;

  void Begin(const Bout& bout) const;
  // `share` of the way from nothing to the bout's values.
  void ShowStats(const Bout& bout, float share) const;

  Node Img_Card = Find("Img_Card");
  BySide<Corner> corners_{FindCorner("My"), FindCorner("Enemy")};
  BySide<Node> strips_{Find("Trans_MyBuff"), Find("Trans_EnemyBuff")};
};

}  // namespace wuguan
