/*
 * Fills one row of the ladder list by comparing its level with the current one. At current level
 * 5, level 4 is grey and marked beaten, 5 is marked as next, and 6 has neither.
 */
#include "combat/ladder/Ept_DailyChallengeEnemy.h"

#include "combat/ladder/DailyLadder.h"
#include "tables/ladder/PropertyQiecuoLevel.h"

namespace wuguan {

void Ept_DailyChallengeEnemy::Init(const PropertyQiecuoLevel& row, int currentLevel) const {
  const bool beaten = row.GetID() < currentLevel;
  Ept_Head.Init(DailyLadder::LookOf(row).Head(), {});
  Ept_Head.SetGrey(beaten);
  Text_Level.Format(row.GetID());
  Text_Rival.SetText(row.Name());
  Ept_Choice.SetActive(row.GetID() == currentLevel);
  Ept_Kill.SetActive(beaten);
}

}  // namespace wuguan
