/*
 * Answers what a reputation allows by finding the last level whose threshold it reaches, and, the
 * other way round, which level first grants a given limit. The threshold lookups rely on rows
 * ascending by Honor.
 */
#include "tables/reputation/PropertyHonorLevel.h"

#include <algorithm>

#include "tables/AssetFields.h"

namespace wuguan {

const PropertyHonorLevel& PropertyHonorLevelManager::GetHonorLevel(int reputation) const {
  return rows_.at(PositionOf(reputation));
}

const PropertyHonorLevel* PropertyHonorLevelManager::GetNextHonorLevel(int reputation) const {
  // Below the first threshold this gives the second level, since PositionOf already counts such a
  // reputation as the first.
  return At(PositionOf(reputation) + 1);
}

int PropertyHonorLevelManager::GetDiscipleNum(int type, int reputation) const {
  // Skips PositionOf on purpose of the result: with no level reached the answer is 1, not the
  // first level's limit.
  const Row* level = At(LastReached(&Row::GetHonor, reputation));
  if (level && type == 1) return level->GetDiZiCountLv1();
  if (level && type == 2) return level->GetDiZiCountLv2();
  return 1;
}

int PropertyHonorLevelManager::GetEmbattleNeedLevel(int count) const {
  return FirstLevelWith(&Row::GetZhenPosition, count, 0);
}

int PropertyHonorLevelManager::GetTalentPositionNeedLevel(int count) const {
  return FirstLevelWith(&Row::GetTalentPosition, count, 0);
}

int PropertyHonorLevelManager::GetJumpBattleLockLevel() const {
  return FirstLevelWith(&Row::GetJumpBattle, 1, Count() - 1);
}

int PropertyHonorLevelManager::PositionOf(int reputation) const {
  return std::max(LastReached(&Row::GetHonor, reputation), 0);
}

// The match is exact and `otherwise` is a row position, not a level id. If slots go from 3 to 5,
// asking for 4 gives the fallback row.
int PropertyHonorLevelManager::FirstLevelWith(int (Row::*column)() const, int value, int otherwise) const {
  const Row* level = First([&](const Row& row) { return (row.*column)() == value; });
  return (level ? *level : rows_.at(otherwise)).GetID();
}

void PropertyHonorLevelManager::Derive() {
  for (int i = 0; i < Count(); ++i) {
    // Slot counts 2, 2, 3, 3, 4 record positions 0, 2 and 4.
    if (i == 0 || rows_[i].ZhenPosition() != rows_[i - 1].ZhenPosition()) zhenLock_.push_back(i);
  }
}

void PropertyHonorLevelManager::MapFields(AssetFields& fields) { fields.Map("ZhenLock", zhenLock_); }

}  // namespace wuguan
