#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The levels of the main plot, in playing order.
class PropertyMainPlot : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Volume);
  WUGUAN_COLUMN(Int, Chapter);
  WUGUAN_COLUMN(Int, Level);
  WUGUAN_COLUMN(Int, WuGuanEnemyID);
  WUGUAN_COLUMN(Int, DialogueBeforeFight);
  WUGUAN_COLUMN(Int, DialogueAfterFight);
  WUGUAN_COLUMN(Int, DialogueNoFight);
  WUGUAN_COLUMN(Int, LevelType);  // kDuel, kNoFight, or anything else for a team battle.
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMN(Text, DialogueMessenger);
  WUGUAN_COLUMNS_END;

  static constexpr int kDuel = 2;
  static constexpr int kNoFight = 3;

  bool Fight() const { return GetLevelType() != kNoFight; }
};

class PropertyMainPlotManager : public GroupedTable<PropertyMainPlot, &PropertyMainPlot::Volume> {
  WUGUAN_TABLE(PropertyMainPlotManager, PropertyMainPlot, "main_story");

  RowList<PropertyMainPlot> GetVolume(std::string_view id) const { return Group(id); }
};

}  // namespace wuguan
