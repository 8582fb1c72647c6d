#pragma once

#include "tables/Table.h"

namespace wuguan {

// The levels of the daily sparring ladder.
class PropertyQiecuoLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, CharacterID);
  WUGUAN_COLUMN(Float, DiZiID1);  // The opponent's strength, as a factor of a disciple's own.
  WUGUAN_COLUMN(Float, DiZiID2);
  WUGUAN_COLUMN(Float, DiZiID3);
  WUGUAN_COLUMN(Float, DiZiID4);
  WUGUAN_COLUMN(Float, DiZiID5);
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMNS_END;

  std::vector<float> AllPro() const {
    return {GetDiZiID1(), GetDiZiID2(), GetDiZiID3(), GetDiZiID4(), GetDiZiID5()};
  }
};

class PropertyQiecuoLevelManager : public Table<PropertyQiecuoLevel> {
  WUGUAN_TABLE(PropertyQiecuoLevelManager, PropertyQiecuoLevel, "qiecuo_level");
};

}  // namespace wuguan
