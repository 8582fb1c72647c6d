/*
 * Answers from the live building record which facilities are bought and which are in use, and
 * changes them by copying a list, editing the copy and saving both lists together. The class has
 * no fields, so all its instances see the same lists. A purchase also pays reputation and
 * refreshes the dot of its area, while taking a facility into or out of use edits the second list
 * alone and does not look at the first.
 */
#include "frame/data/BuildingData.h"

#include "engine/system/Log.h"
#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

// The build menu numbers the areas in its own order.
void RefreshAreaDot(int area) {
  using Dot = RedPointTreeDetailType;
  switch (area) {
    case PropertySheShi::kWuGuan: return RedPoints::Refresh(RedPointTreeType::MenuPanel, Dot::BuyBuilding1);
    case PropertySheShi::kSuShe: return RedPoints::Refresh(RedPointTreeType::MenuPanel, Dot::BuyBuilding2);
    case PropertySheShi::kZuShiCi: return RedPoints::Refresh(RedPointTreeType::MenuPanel, Dot::BuyBuilding3);
    case PropertySheShi::kCangJingGe:
      return RedPoints::Refresh(RedPointTreeType::MenuPanel, Dot::BuyBuilding4);
    // An area without a dot in the build menu is passed over silently.
    default: return;
  }
}

}  // namespace

bool BuildingData::HasBuilding(const std::string& id) const {
  return Contains(SaveSystem().LiveBuilding().Buildings, id);
}

bool BuildingData::HasUseBuilding(const std::string& id) const {
  return Contains(SaveSystem().LiveBuilding().UseBuildings, id);
}

std::vector<std::string> BuildingData::GetBuildingStr() const {
  return SaveSystem().LiveBuilding().Buildings;
}

std::vector<std::string> BuildingData::GetUseBuildingStr() const {
  return SaveSystem().LiveBuilding().UseBuildings;
}

std::vector<const PropertySheShi*> BuildingData::GetTopBuildingStr() const {
  return SaveSystem().LiveBuilding().TopFacilities();
}

bool BuildingData::PositionHasBuilding(int area, int position) const {
  // The top rows are enough here: whatever level was bought in a slot, the slot has one row in
  // this list.
  return std::ranges::any_of(GetTopBuildingStr(), [=](const PropertySheShi* row) {
    return row->GetIndex() == area && row->GetPosition() == position;
  });
}

void BuildingData::PutInBuilding(const PropertySheShi& row) const {
  if (HasBuilding(row.GetSaveID())) return;
  // Stored first: the reputation may run unlocks that look at the facilities, and must never be paid twice.
  std::vector<std::string> owned = GetBuildingStr();
  owned.push_back(row.GetSaveID());
  // The save takes both lists at once, so the one in use is read and handed back unchanged.
  SaveSystem().SaveBuilding(owned, GetUseBuildingStr());
  DataManager().AddReputation(row.GetHonor());
  RefreshAreaDot(row.GetIndex());
}

void BuildingData::TakeInUseBuilding(const std::string& id) const {
  // A repeated id is logged and the saved list stays as it was.
  if (HasUseBuilding(id))
    return Log::Error("使用建筑列表重复，建筑ID为{}", DataEncryptManager::StringDecoder(id));
  std::vector<std::string> inUse = GetUseBuildingStr();
  inUse.push_back(id);
  SaveSystem().SaveBuilding(GetBuildingStr(), inUse);
}

void BuildingData::TakeOutUseBuilding(const std::string& id) const {
  std::vector<std::string> inUse = GetUseBuildingStr();
  // The removal works on a local copy, so when the id is missing nothing has been changed and
  // nothing is saved.
  if (!RemoveFirst(inUse, id))
    return Log::Error("使用建筑列表缺失，建筑ID为{}", DataEncryptManager::StringDecoder(id));
  SaveSystem().SaveBuilding(GetBuildingStr(), inUse);
}

}  // namespace wuguan
