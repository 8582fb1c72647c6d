/*
 * Shows a fighter in a team place or marks the place as empty, with just one of the two nodes
 * active.
 */
#include "combat/battle/Ept_SinglePKTeam.h"

namespace wuguan {

void Ept_SinglePKTeam::Init(const Fighter& fighter) const {
  InformationInit(false);
  Show(fighter);
  Text_Stats.Format(fighter.Stats[kWai], fighter.Stats[kNei], fighter.Stats[kQing]);
}

void Ept_SinglePKTeam::InformationInit(bool empty) const {
  Ept_Information.SetActive(!empty);
  Ept_Empty.SetActive(empty);
}

}  // namespace wuguan
