#pragma once

#include "combat/battle/Side.h"
#include "frame/ui/UIElement.h"

namespace wuguan {

// Two figures who trade blows on the ring's floor. It knows nothing of the rules.
class Ring : public UIElement {
 public:
  using UIElement::UIElement;

  // From the start of a blow until it lands.
  static constexpr float kWindUpSeconds = 0.2f;

  // The figure takes its corner, with `shout` over its head.
  void Enter(Side side, std::string_view figure, std::string_view shout = {}) const;
  void Strike(Side attacker, std::string_view clip) const;
  // The blow lands on the other side, which reels unless it is striking too.
  void Land(Side attacker, int damage, bool reels) const;
  // The winner cheers and the loser falls.
  void Finish(Side winner) const;

 private:
  struct Corner {
    Figure body;
    Figure spark;
    Label shout;
    Node damageDealt;  // over the other figure
    float home = body.Position().x;
  };
  Corner FindCorner(const std::string& side) const;

  BySide<Corner> corners_{FindCorner("My"), FindCorner("Enemy")};
};

}  // namespace wuguan
