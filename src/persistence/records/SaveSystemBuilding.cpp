#include "persistence/records/SaveSystemBuilding.h"

#include "persistence/store/RecordFile.h"

namespace wuguan {

BuildingSave SaveSystemBuilding::LoadBuilding() const { return LoadRecord<BuildingSave>(); }

void SaveSystemBuilding::SaveBuilding(const std::vector<std::string>& buildings,
                                      const std::vector<std::string>& useBuildings) const {
  ChangeRecord(LoadBuilding(), [&](BuildingSave& save) {
    save.Buildings = buildings;
    save.UseBuildings = useBuildings;
  });
}

void SaveSystemBuilding::SaveKungfu(const std::vector<std::string>& kungfuDatas) const {
  ChangeRecord(LoadBuilding(), [&](BuildingSave& save) { save.KungfuDatas = kungfuDatas; });
}

}  // namespace wuguan
