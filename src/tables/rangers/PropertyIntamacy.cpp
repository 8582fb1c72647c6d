/*
 * Finds in one pass the story step already open at an intimacy level and the next level that opens
 * another.
 */
#include "tables/rangers/PropertyIntamacy.h"

namespace wuguan {

PropertyIntamacyManager::StoryProgress PropertyIntamacyManager::GetStoryLevel(int level) const {
  StoryProgress progress;
  for (const Row& row : rows_) {
    // A blank must not overwrite the step found so far with 0.
    if (IsBlank(row.UnlockStory())) continue;
    if (row.GetID() <= level) {
      progress.StoryLevel = row.GetUnlockStory();
    } else if (progress.NextLevel == 0) {
      progress.NextLevel = row.GetID();
    }
  }
  return progress;
}

}  // namespace wuguan
