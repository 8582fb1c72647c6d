// Loads and saves whole records. A record type names its file in `kFile`.
#pragma once

#include <concepts>
#include <string>

#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"

namespace wuguan {

template <class Record>
std::string RecordIdentifier() {
  return std::string(KXSaveGame::kFolder) + "/" + Record::kFile;
}

template <class Record>
void SaveRecord(const Record& record) {
  KXSaveGame::SaveJson(RecordIdentifier<Record>(), ToJson(record));
}

// A record without a usable file starts from `makeDefault()`, which is written at once.
template <class Record>
Record LoadRecord(std::invocable auto makeDefault) {
  Record record{};
  const auto read = [&record](std::string_view json) { record = FromJson<Record>(json); };
  if (!KXSaveGame::LoadJson(RecordIdentifier<Record>(), read)) {
    record = makeDefault();
    SaveRecord(record);
  }
  return record;
}

// For a record whose declared defaults are the whole default.
template <class Record>
Record LoadRecord() {
  return LoadRecord<Record>([] { return Record{}; });
}

// Applies `change` to a freshly loaded record and writes it back.
template <class Record>
void ChangeRecord(Record loaded, std::invocable<Record&> auto change) {
  change(loaded);
  SaveRecord(loaded);
}

}  // namespace wuguan
