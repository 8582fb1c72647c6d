/*
 * Gives each talk line a screen side that alternates with the speaker, and a closing mark where
 * the text lacks one.
 */
#include "tables/plot/PropertyDialogue.h"

#include "tables/SheetError.h"

namespace wuguan {

bool PropertyDialogueManager::ContainPunctuation(std::string_view text) {
  return text.ends_with("！") || text.ends_with("？") || text.ends_with("。") || text.ends_with("…");
}

void PropertyDialogueManager::Derive() {
  GroupedTable::Derive();
  int side = 1;
  for (int i = 0; i < Count(); ++i) {
    Row& line = rows_[i];
    // Speakers 1, 1, 4, 1 get sides 1, 1, 2, 1.
    if (i > 0 && line.CharacterID() != rows_[i - 1].CharacterID()) side = side == 1 ? 2 : 1;
    line.SetPosition(side);
    const std::string text = line.Dialogue();
    // Checked first, because an empty line would otherwise become a lone full stop.
    if (text.empty()) throw SheetError(i, "Dialogue", "the line is empty");
    if (!ContainPunctuation(text)) line.SetDialogue(text + "。");
  }
}

}  // namespace wuguan
