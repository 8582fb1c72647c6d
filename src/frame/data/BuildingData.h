// The facilities bought and those in use. Ids are as the facility tables store them.
#pragma once

#include <string>
#include <vector>

namespace wuguan {

class PropertySheShi;

class BuildingData {
 public:
  bool HasBuilding(const std::string& id) const;
  bool HasUseBuilding(const std::string& id) const;
  // In order of purchase.
  std::vector<std::string> GetBuildingStr() const;
  std::vector<std::string> GetUseBuildingStr() const;
  // The highest level bought in each slot, in the order of the slots' first purchases.
  std::vector<const PropertySheShi*> GetTopBuildingStr() const;
  bool PositionHasBuilding(int area, int position) const;

  // Adds a facility and its reputation, once. Paying is the caller's business.
  void PutInBuilding(const PropertySheShi& row) const;
  void TakeInUseBuilding(const std::string& id) const;
  void TakeOutUseBuilding(const std::string& id) const;
};

}  // namespace wuguan
