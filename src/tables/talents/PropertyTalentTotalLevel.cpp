/*
 * Works out the cost of the next overall talent level from running totals.
 */
#include "tables/talents/PropertyTalentTotalLevel.h"

#include "frame/kit/DataEncryptManager.h"

namespace wuguan {

int PropertyTalentTotalLevelManager::GetNeedPoint(std::string_view levelStr) const {
  const int level = DataEncryptManager::StringToIntDecoder(levelStr);
  // Level n is row n - 1, so `level` itself indexes the next one. Totals 10 and 25 give 15 at
  // level 1.
  const Row* next = At(level);
  if (!next) {
    LogMissing(levelStr);
    return 0;
  }
  const Row* reached = At(level - 1);
  return next->GetPoint() - (reached ? reached->GetPoint() : 0);
}

}  // namespace wuguan
