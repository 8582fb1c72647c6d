// What the screens of the team battle are opened with. Of the two callbacks, which may be empty, exactly one
// runs, once, when the battle's screen closes; leaving the screen before it runs neither.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/enemies/PropertyEnemy.h"

namespace wuguan {

class PropertyWuGuanEnemy;

struct PKPanelData {
  std::vector<PropertyEnemy> EnemyTeam;  // in fighting order
  std::function<void()> WinDo;
  std::function<void()> LostDo;                      // also for giving up
  const PropertyWuGuanEnemy* WuGuanEnemy = nullptr;  // the rival hall, if the opponents come from one
  bool DailyChallenge = false;                       // the ladder's buffs apply
  // Rivals from no hall of the plot that have announced themselves, as a troupe at the gate does: their
  // name and their leader's head stay the same on the battle's banner.
  std::string RivalName;
  std::string RivalHead;
};

struct PKTeamPanelData {
  std::vector<PropertyEnemy> PropertyEnemies;
  std::function<void()> WinDo;
  std::function<void()> LostDo;
  const PropertyWuGuanEnemy* WuGuanEnemy = nullptr;
};

// The rows of a rival hall's members, without those that the table lacks.
std::vector<PropertyEnemy> TeamOf(const PropertyWuGuanEnemy& hall);

}  // namespace wuguan
