/*
 * Finds the mining level for an experience count and samples that lookup at fixed steps for the
 * asset.
 */
#include "tables/mining/PropertyCaiKuang.h"

#include "tables/AssetFields.h"

namespace wuguan {

PropertyCaiKuangManager::Progress PropertyCaiKuangManager::GetPropertyCaiKuang(int experience) const {
  // Throws on an empty table, as the result must refer to a row.
  const Row& first = rows_.at(0);
  const int position = LastReached(&Row::GetExp, experience);
  if (position < 0) return {first, 0, first};
  const Row* next = At(position + 1);
  return {rows_[position], position, next ? *next : first};
}

void PropertyCaiKuangManager::Derive() {
  constexpr int kStep = 600;
  const int top = rows_.empty() ? 0 : rows_.back().GetExp();
  // The top threshold itself is left out: a last Exp of 1800 gives samples at 600 and 1200. The
  // wide type keeps the final addition from overflowing.
  for (long long experience = kStep; experience < top; experience += kStep) {
    typeSearch_.push_back(GetPropertyCaiKuang(static_cast<int>(experience)).Level.ID());
  }
}

void PropertyCaiKuangManager::MapFields(AssetFields& fields) { fields.Map("TypeSearch", typeSearch_); }

}  // namespace wuguan
