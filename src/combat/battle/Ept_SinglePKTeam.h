#pragma once

#include "combat/battle/FighterCard.h"

namespace wuguan {

// One place of a team on the screen before a battle.
class Ept_SinglePKTeam : public FighterCard {
 public:
  using FighterCard::FighterCard;

  void Init(const Fighter& fighter) const;
  // An empty place.
  void Init() const { InformationInit(true); }

 private:
  void InformationInit(bool empty) const;

  Node Ept_Information = Find("Ept_Information");
  Node Ept_Empty = Find("Ept_Empty");
  MyText Text_Stats = Find("Text_Stats");
};

}  // namespace wuguan
