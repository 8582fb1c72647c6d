// The record of the facilities and kung-fu manuals owned. Game code changes it through DataManager.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"

namespace wuguan {

class PropertySheShi;

// Every entry is a row's id as its table stores it, in order of purchase.
struct BuildingSave {
  static constexpr const char* kFile = "Building";

  WUGUAN_FIELD(std::vector<std::string>, Buildings);
  WUGUAN_FIELD(std::vector<std::string>, UseBuildings);
  WUGUAN_FIELD(std::vector<std::string>, KungfuDatas);

  // The highest level bought in each slot, in the order of the slots' first purchases.
  std::vector<const PropertySheShi*> TopFacilities() const;
};

class SaveSystemBuilding {
 public:
  BuildingSave GetDefaultBuilding() const { return {}; }
  BuildingSave LoadBuilding() const;
  // The same record without a read: it is loaded once a run and follows every save that succeeds.
  const BuildingSave& LiveBuilding() const;

  void SaveBuilding(const std::vector<std::string>& buildings,
                    const std::vector<std::string>& useBuildings) const;
  void SaveKungfu(const std::vector<std::string>& kungfuDatas) const;
};

}  // namespace wuguan
