// The record of the facilities and kung-fu manuals owned. Game code changes it through DataManager.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"

namespace wuguan {

// Every entry is a row's id as its table stores it, in order of purchase.
struct BuildingSave {
  static constexpr const char* kFile = "Building";

  WUGUAN_FIELD(std::vector<std::string>, Buildings);
  WUGUAN_FIELD(std::vector<std::string>, UseBuildings);
  WUGUAN_FIELD(std::vector<std::string>, KungfuDatas);
};

class SaveSystemBuilding {
 public:
  BuildingSave GetDefaultBuilding() const { return {}; }
  BuildingSave LoadBuilding() const;
  void SaveBuilding(const std::vector<std::string>& buildings,
                    const std::vector<std::string>& useBuildings) const;
  void SaveKungfu(const std::vector<std::string>& kungfuDatas) const;
};

}  // namespace wuguan
