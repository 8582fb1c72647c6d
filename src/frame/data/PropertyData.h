// The counts of everything the player owns. Each change is saved at once, then announced to the money bar,
// the unlocks and the red dots. Ids are as the item table stores them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "persistence/store/TextMap.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertyData {
 public:
  int GetPropertyNum(std::string_view id) const;
  // Stacks of the same item are added up.
  bool PropertyEnough(const std::vector<PropertyType>& stacks) const;

  // A count stops at the 32-bit limit.
  void AddProperty(const std::string& id, int num) const;
  // One write for the whole list. It announces nothing, and refreshes the dots of the first stack only.
  void AddProperties(const std::vector<PropertyType>& stacks) const;
  // False, and nothing is spent, when less is owned.
  bool DeductProperty(const std::string& id, int num) const;
  bool DeductProperty(const std::vector<PropertyType>& stacks) const;

  // What is owned of a group, in the order it was first gained.
  std::vector<PropertyType> GetGoods() const;
  std::vector<PropertyType> GetMines() const;
  std::vector<PropertyType> GetZhenyis() const;
  std::vector<PropertyType> GetProperties() const;
  // Stored id to encoded count.
  const TextMap& GetPropertiesData() const;
};

}  // namespace wuguan
