/*
 * Copies the table rows of a rival hall's members in the hall's own order; an id listed twice
 * gives two rows.
 */
#include "combat/battle/PKPanelData.h"

#include "tables/enemies/PropertyWuGuanEnemy.h"

namespace wuguan {

std::vector<PropertyEnemy> TeamOf(const PropertyWuGuanEnemy& hall) {
  std::vector<PropertyEnemy> team;
  for (const std::string& id : hall.GetDizi()) {
    if (const PropertyEnemy* row = PropertyEnemyManager::Load().Find(id)) team.push_back(*row);
  }
  return team;
}

}  // namespace wuguan
