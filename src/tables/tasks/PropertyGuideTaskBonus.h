/*
 * Groups reward rows by stage and turns each row into an item stack of PropertyID and Count.
 */
#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// What finishing a stage of tasks pays.
class PropertyGuideTaskBonus : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Pharse);  // The stage.
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, Count);
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetCount()}; }
};

class PropertyGuideTaskBonusManager
    : public GroupedTable<PropertyGuideTaskBonus, &PropertyGuideTaskBonus::Pharse> {
  WUGUAN_TABLE(PropertyGuideTaskBonusManager, PropertyGuideTaskBonus, "guide_task_bonus");

  // The number goes to Group as it stands, with no comparison against a highest stage here.
  RowList<PropertyGuideTaskBonus> GetPropertyGuideTaskBonus(int num) const { return Group(num); }
};

}  // namespace wuguan
