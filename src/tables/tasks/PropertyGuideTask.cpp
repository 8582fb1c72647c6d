/*
 * Keeps the highest stage found in the rows, so that a number above it yields an empty list
 * without a call to Group.
 */
#include "tables/tasks/PropertyGuideTask.h"

#include <algorithm>

#include "tables/AssetFields.h"

namespace wuguan {

RowList<PropertyGuideTask> PropertyGuideTaskManager::GetPropertyGuideTask(int num) const {
  return num > maxStage_ ? RowList<Row>{} : Group(num);
}

void PropertyGuideTaskManager::Derive() {
  GroupedTable::Derive();
  // The maximum only rises, starting from 0.
  for (const Row& row : rows_) maxStage_ = std::max(maxStage_, row.GetPharse());
}

void PropertyGuideTaskManager::MapFields(AssetFields& fields) {
  GroupedTable::MapFields(fields);
  fields.Map("MaxStage", maxStage_);
}

}  // namespace wuguan
