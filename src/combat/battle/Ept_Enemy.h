#pragma once

#include "combat/battle/FighterCard.h"

namespace wuguan {

// An opponent's card on the screen of a hall event.
class Ept_Enemy : public FighterCard {
 public:
  using FighterCard::FighterCard;

  void Init(const PropertyEnemy& row) const { Show(Fighter(row)); }
};

}  // namespace wuguan
