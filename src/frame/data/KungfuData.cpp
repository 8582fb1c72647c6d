/*
 * Reads the manuals owned from the live building record, where they are kept as a plain list of
 * ids, and adds to them by saving an extended copy.
 */
#include "frame/data/KungfuData.h"

#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"

namespace wuguan {

bool KungfuData::HasKongfu(const std::string& id) const {
  return Contains(SaveSystem().LiveBuilding().KungfuDatas, id);
}

std::optional<std::string> KungfuData::GetKongfu(const std::string& id) const {
  return HasKongfu(id) ? std::optional(id) : std::nullopt;
}

std::vector<std::string> KungfuData::GetAllKongfu() const { return SaveSystem().LiveBuilding().KungfuDatas; }

void KungfuData::PutInKongfu(const std::string& id) const {
  std::vector<std::string> manuals = GetAllKongfu();
  manuals.push_back(id);
  // Saved before the task and the dot are refreshed, so that whatever reads the manuals then finds
  // the new one. The id is added without a check, so putting it in twice lists it twice.
  SaveSystem().SaveKungfu(manuals);
  TaskCounter::Refresh(TaskType::BuyKongFu);
  RedPoints::Refresh(RedPointTreeType::MenuPanel, RedPointTreeDetailType::BuyKongfu);
}

}  // namespace wuguan
