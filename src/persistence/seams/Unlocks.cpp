/*
 * Passes both reputation values to the connected IUnlocks, which needs the pair as a range.
 */
#include "persistence/seams/Unlocks.h"

#include "engine/system/Seam.h"

namespace wuguan {

void Unlocks::ReputationRaised(int oldReputation, int newReputation) {
  if (auto* service = Seam<IUnlocks>::Get()) service->ReputationRaised(oldReputation, newReputation);
}

}  // namespace wuguan
