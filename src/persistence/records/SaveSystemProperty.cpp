/*
 * Keeps the item counts and the equipment bag in the save file and in one live copy in the runtime
 * state. Whole-record changes go through Store, which writes the file before it replaces the copy;
 * a single count is edited in place and put back if the write throws. Counts are held as encoded
 * text and are decoded only when asked for.
 */
#include "persistence/records/SaveSystemProperty.h"

#include "engine/system/Runtime.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/store/RecordFile.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// The item id of the reputation, the one count that a new player starts with.
constexpr int kReputationId = 19;

struct Live {
  PropertySave Record = SaveSystemProperty().LoadProperty();
};

// The file is written first, so a save that throws leaves the live record as it was.
void Store(PropertySave save) {
  SaveRecord(save);
  Runtime::State<Live>().Record = std::move(save);
}

}  // namespace

int PropertySave::Count(std::string_view id) const {
  const Encoded* count = PropertyDatas.Find(id);
  return count ? DataEncryptManager::StringToIntDecoder(*count) : 0;
}

int PropertySave::Count(PropertyPropertyType kind) const { return Count(ItemIdOf(kind)); }

PropertySave SaveSystemProperty::GetDefaulProperty() const {
  PropertySave save;
  save.PropertyDatas.Set(DataEncryptManager::StringEncoder(kReputationId),
                         DataEncryptManager::StringEncoder(0));
  return save;
}

PropertySave SaveSystemProperty::LoadProperty() const {
  auto save = LoadRecord<PropertySave>([this] { return GetDefaulProperty(); });
  SaveRecord(save);
  return save;
}

const PropertySave& SaveSystemProperty::LiveProperty() const { return Runtime::State<Live>().Record; }

void SaveSystemProperty::SaveProperty(TextMap propertyDatas) const {
  Store({std::move(propertyDatas), LiveProperty().EquipmentTypes});
}

void SaveSystemProperty::SavePropertyCount(const std::string& id, std::string count) const {
  TextMap& counts = Runtime::State<Live>().Record.PropertyDatas;
  const std::string* stored = counts.Find(id);
  // A copy, because Set may overwrite the text that `stored` points to.
  const std::optional<std::string> before = stored ? std::optional(*stored) : std::nullopt;
  counts.Set(id, std::move(count));
  try {
    SaveRecord(Runtime::State<Live>().Record);
  } catch (...) {
    // A new id went to the end, so taking it out restores the order as well.
    before ? counts.Set(id, *before) : static_cast<void>(counts.Remove(id));
    throw;
  }
}

void SaveSystemProperty::SavePropertyEquipment(std::vector<PropertyEquipmentType> equipmentTypes) const {
  Store({LiveProperty().PropertyDatas, std::move(equipmentTypes)});
}

void SaveSystemProperty::SavePropertyRemove(PropertyPropertyType kind) const {
  // Edits a copy, so the live record changes only once the save has succeeded. When the item is
  // absent nothing is written.
  TextMap counts = LiveProperty().PropertyDatas;
  if (counts.Remove(ItemIdOf(kind))) SaveProperty(std::move(counts));
}

}  // namespace wuguan
