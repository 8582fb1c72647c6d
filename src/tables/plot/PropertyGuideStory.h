/*
 * Holds the tutorial's lines grouped by talk, so that a whole talk is fetched with one id.
 */
#pragma once

#include "tables/GroupedTable.h"
#include "tables/plot/PropertyDialogue.h"

namespace wuguan {

// The lines of the tutorial's talks, shown as written.
class PropertyGuideStory : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Group);
  WUGUAN_COLUMN(Int, CharacterID);
  WUGUAN_COLUMN(Int, DialogueBgID);
  WUGUAN_COLUMN(Text, Dialogue);
  WUGUAN_COLUMNS_END;

  // The side depends on the speaker alone; unlike the plot's lines, these have no alternating
  // Position.
  bool Left() const { return GetCharacterID() == PropertyDialogueCharacter::kLeftSpeaker; }
};

class PropertyGuideStoryManager : public GroupedTable<PropertyGuideStory, &PropertyGuideStory::Group> {
  WUGUAN_TABLE(PropertyGuideStoryManager, PropertyGuideStory, "guide_story");

  RowList<PropertyGuideStory> GetPropertyGuideStories(std::string_view id) const { return Group(id); }
  // Forwards to the plot's test so that both kinds of talk share one set of closing marks.
  static bool ContainPunctuation(std::string_view text) {
    return PropertyDialogueManager::ContainPunctuation(text);
  }
};

}  // namespace wuguan
