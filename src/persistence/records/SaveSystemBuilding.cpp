/*
 * Reads and writes the building record and keeps one copy of it in memory for the run. Both save
 * operations take the lists they do not change from that copy and go through Store, which brings
 * file and copy up to date together. TopFacilities works on the record's own list and reads no
 * file.
 */
#include "persistence/records/SaveSystemBuilding.h"

#include "engine/system/Runtime.h"
#include "persistence/store/RecordFile.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

// The initialiser reads the file, so creating this state is what loads the record.
struct Live {
  BuildingSave Record = SaveSystemBuilding().LoadBuilding();
};

// The file comes first: a write that throws leaves the copy equal to the old file.
void Store(BuildingSave save) {
  SaveRecord(save);
  Runtime::State<Live>().Record = std::move(save);
}

}  // namespace

std::vector<const PropertySheShi*> BuildingSave::TopFacilities() const {
  std::vector<const PropertySheShi*> tops;
  std::vector<std::pair<int, int>> slots;
  for (const std::string& id : Buildings) {
    const PropertySheShi* row = ExcelSystem::GetSheShiInformation(id);
    if (!row) continue;
    const std::pair place(row->GetIndex(), row->GetPosition());
    const auto slot = std::ranges::find(slots, place);
    if (slot == slots.end()) {
      slots.push_back(place);
      tops.push_back(row);
    } else if (const PropertySheShi*& top = tops[slot - slots.begin()]; row->GetID() > top->GetID()) {
      // `top` refers into `tops`, so a higher level takes over the place of the slot's first
      // purchase.
      top = row;
    }
  }
  return tops;
}

BuildingSave SaveSystemBuilding::LoadBuilding() const { return LoadRecord<BuildingSave>(); }

const BuildingSave& SaveSystemBuilding::LiveBuilding() const { return Runtime::State<Live>().Record; }

void SaveSystemBuilding::SaveBuilding(const std::vector<std::string>& buildings,
                                      const std::vector<std::string>& useBuildings) const {
  // In the order of the fields' declaration; all three lists have one type, so a swap would still
  // compile.
  Store({buildings, useBuildings, LiveBuilding().KungfuDatas});
}

void SaveSystemBuilding::SaveKungfu(const std::vector<std::string>& kungfuDatas) const {
  Store({LiveBuilding().Buildings, LiveBuilding().UseBuildings, kungfuDatas});
}

}  // namespace wuguan
