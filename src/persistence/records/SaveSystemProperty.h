// The record of the item counts and the equipment bag. Game code changes it through DataManager.
#pragma once

#include <string_view>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/store/TextMap.h"
#include "persistence/values/PropertyEquipmentType.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

struct PropertySave {
  static constexpr const char* kFile = "Property";

  WUGUAN_FIELD(TextMap, PropertyDatas);  // stored item id to encoded count
  WUGUAN_FIELD(std::vector<PropertyEquipmentType>, EquipmentTypes);

  // 0 for what is not owned.
  int Count(std::string_view id) const;
  int Count(PropertyPropertyType kind) const;
};

class SaveSystemProperty {
 public:
  PropertySave GetDefaulProperty() const;
  // Reads the file and writes it back.
  PropertySave LoadProperty() const;
  // The same record without a read: it is loaded once a run and follows every save that succeeds.
  const PropertySave& LiveProperty() const;

  void SaveProperty(TextMap propertyDatas) const;
  // Sets one count of the live record and saves it, without a copy of the others; a save that throws leaves
  // the record as it was.
  void SavePropertyCount(const std::string& id, std::string count) const;
  void SavePropertyEquipment(std::vector<PropertyEquipmentType> equipmentTypes) const;
  void SavePropertyRemove(PropertyPropertyType kind) const;
};

}  // namespace wuguan
