/*
 * Sorts the skills into one pool for each slot and gathers the weights for a draw from a pool.
 */
#include "tables/skills/PropertyJingJieSkill.h"

#include <algorithm>

#include "tables/AssetFields.h"

namespace wuguan {

PropertyJingJieSkillManager::RandomData PropertyJingJieSkillManager::GetRandomData(
    const RowList<PropertyJingJieSkill>& rows) {
  RandomData data;
  for (const Row* row : rows) {
    // Weights stay in row order, so an index drawn from them is also an index into `rows`.
    data.Weights.push_back(row->Percent());
    data.Total += row->GetPercent();
  }
  return data;
}

void PropertyJingJieSkillManager::Derive() {
  for (int i = 0; i < Count(); ++i) {
    const auto realm = std::ranges::find(kSlotRealms, rows_[i].GetJingJie());
    // Realm 5 sits at index 1 of kSlotRealms and so fills pools_[1]; a realm not listed there
    // joins no pool.
    if (realm != kSlotRealms.end()) pools_[realm - kSlotRealms.begin()].push_back(i);
  }
}

void PropertyJingJieSkillManager::MapFields(AssetFields& fields) {
  fields.Map("JingJie1", pools_[0]);
  fields.Map("JingJie3", pools_[1]);
  fields.Map("JingJie5", pools_[2]);
}

}  // namespace wuguan
