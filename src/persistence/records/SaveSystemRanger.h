// The record of the hired rangers.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/values/RangerData.h"

namespace wuguan {

struct RangerSave {
  static constexpr const char* kFile = "Ranger";

  WUGUAN_FIELD(std::vector<std::string>, RangerDatas);  // the JSON text of each RangerData, in hiring order

  // The entries as records, without those that cannot be read.
  std::vector<RangerData> Rangers() const;
};

class SaveSystemRanger {
 public:
  RangerSave GetDefaulRanger() const { return {}; }
  RangerSave LoadRanger() const;
  void SaveRanger(const RangerSave& save) const;
  // Stores every live ranger. Before they have been built it leaves the file alone.
  void SaveRanger() const;
  // Replaces the entry with the same id, if there is one.
  void SaveRanger(const RangerData& ranger) const;
};

}  // namespace wuguan
