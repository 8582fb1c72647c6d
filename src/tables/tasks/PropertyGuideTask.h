#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// The hall's stage tasks.
class PropertyGuideTask : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Pharse);  // The stage.
  WUGUAN_COLUMN(Int, TaskID);
  WUGUAN_COLUMN(Int, Target);
  WUGUAN_COLUMN(Int, Honor);  // Reputation paid.
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyGuideTaskManager : public GroupedTable<PropertyGuideTask, &PropertyGuideTask::Pharse> {
  WUGUAN_TABLE(PropertyGuideTaskManager, PropertyGuideTask, "guide_task");

  int MaxStage() const { return maxStage_; }
  // The tasks of a stage; none once every stage is done.
  RowList<PropertyGuideTask> GetPropertyGuideTask(int num) const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  int maxStage_ = 0;
};

}  // namespace wuguan
