#pragma once

#include "tables/Table.h"

namespace wuguan {

// The speakers of the plot and the tutorial.
class PropertyDialogueCharacter : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Code, Pic);        // The full-size picture, or empty.
  WUGUAN_COLUMN(Text, Character);  // The name.
  WUGUAN_COLUMNS_END;

  static constexpr int kLeftSpeaker = 1;

  // The head that the battle screens show: the twin of "BS_n" is "HP_n".
  std::string HeadPic() const {
    std::string name = Pic();
    if (const size_t at = name.find("BS"); at != std::string::npos) name.replace(at, 2, "HP");
    return name;
  }
};

class PropertyDialogueCharacterManager : public Table<PropertyDialogueCharacter> {
  WUGUAN_TABLE(PropertyDialogueCharacterManager, PropertyDialogueCharacter, "main_story_role");
};

}  // namespace wuguan
