/*
 * Turns battle pass points into the level reached and the rows on either side of them.
 */
#include "tables/shop/PropertyZhanLingLevel.h"

#include <algorithm>

namespace wuguan {

PropertyZhanLingLevelManager::Progress PropertyZhanLingLevelManager::GetLevel(int jiFen) const {
  const int position = LastReached(&Row::GetJiFen, jiFen);
  // Before the first threshold, the first row is the one to aim for.
  if (position < 0) return {0, nullptr, At(0)};
  return {rows_[position].GetID(), At(position), At(std::min(position + 1, Count() - 1))};
}

}  // namespace wuguan
