/*
 * Looks up single levels on a shared curve and adds up the talent points along it.
 */
#include "tables/skills/PropertySkillTalentLevel.h"

namespace wuguan {

const PropertySkillTalentLevel* PropertySkillTalentLevelManager::GetSkillTalentLevel(std::string_view id,
                                                                                     int level) const {
  for (const Row* row : Group(id)) {
    if (row->GetLevel() == level) return row;
  }
  return nullptr;
}

int PropertySkillTalentLevelManager::GetSingleTalentAllCost(std::string_view id, int level) const {
  int total = 0;
  for (const Row* row : Group(id)) {
    total += row->GetLevelUpCostTalent();
    // Tested after adding, so the target level's own cost counts: costs 1, 2, 3 give 3 for level
    // 2.
    if (row->GetLevel() == level) break;
  }
  return total;
}

}  // namespace wuguan
