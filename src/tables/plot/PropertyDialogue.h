#pragma once

#include "tables/GroupedTable.h"
#include "tables/plot/PropertyDialogueCharacter.h"

namespace wuguan {

// The lines of the plot's talks, in playing order.
class PropertyDialogue : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, CharacterID);
  WUGUAN_COLUMN(Int, DialogueBgID);
  WUGUAN_COLUMN(Text, Dialogue);   // The import adds a missing full stop.
  WUGUAN_COLUMN(Int, MainPlotID);  // The talk that the line belongs to.
  WUGUAN_COLUMN(StoredText, Other);
  WUGUAN_COLUMN(DerivedInt, Position);  // 1 or 2, changing with the speaker.
  WUGUAN_COLUMNS_END;

  bool Left() const { return GetCharacterID() == PropertyDialogueCharacter::kLeftSpeaker; }
};

class PropertyDialogueManager : public GroupedTable<PropertyDialogue, &PropertyDialogue::MainPlotID> {
  WUGUAN_TABLE(PropertyDialogueManager, PropertyDialogue, "main_story_dialog");

  RowList<PropertyDialogue> GetDialogue(std::string_view id) const { return Group(id); }
  // Whether the text ends in a mark that closes a sentence.
  static bool ContainPunctuation(std::string_view text);

 private:
  void Derive() override;
};

}  // namespace wuguan
