// Loads and saves whole records. A record type names its file in `kFile`.
#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "engine/system/Runtime.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"
#include "persistence/store/StoredRanges.h"

namespace wuguan {

template <class Record>
std::string RecordIdentifier() {
  return std::string(KXSaveGame::kFolder) + "/" + Record::kFile;
}

// The record that a file's JSON was last found or made to hold, so that a load need not parse it again.
template <class Record>
struct ParsedRecord {
  std::optional<std::string> json;
  Record record;
  // Whether `json` is what writing `record` gives, as it is after a save.
  bool written = false;
};

// The record that a file's JSON holds. Throws JsonMismatch when it is not one, or holds a value outside its
// range.
template <class Record>
Record ReadRecordJson(std::string_view json) {
  Record record = FromJson<Record>(json);
  CheckStoredRanges(record);
  return record;
}

template <class Record>
void SaveRecord(const Record& record) {
  // A record saved as it was last written, while its file still holds that, would be written for nothing.
  const auto& last = Runtime::State<ParsedRecord<Record>>();
  if (last.written && WrittenAlike(record, last.record) &&
      KXSaveGame::Holds(RecordIdentifier<Record>(), *last.json)) {
    return;
  }
  JsonWriter writer;
  if (last.json) writer.Reserve(last.json->size());
  WriteJson(writer, record);
  const bool readsBack = writer.ReadsBackExactly();
  std::string json = writer.Take();
  KXSaveGame::SaveJson(RecordIdentifier<Record>(), json);
  // The next load finds what was just saved, as reading it would give it: only when reading gives back every
  // value unchanged and accepts the file.
  // A record nests only as deep as its declaration, far less than a reader allows: its length alone is
  // checked here.
  if (!readsBack || json.size() > JsonReader::kLongestText) return;
  try {
    CheckStoredRanges(record);
  } catch (const JsonMismatch&) {
    return;
  }
  // Assigned field by field, the copy reuses the room of the one before.
  auto& kept = Runtime::State<ParsedRecord<Record>>();
  kept.json = std::move(json);
  kept.record = record;
  kept.written = true;
}

// Hands `look` the record that the file holds, without a copy of it. False, and `look` not called, when the
// file is missing or unusable, which LoadRecord would answer with the default.
template <class Record>
bool PeekRecord(std::invocable<const Record&> auto look) {
  // The file is read every time, but parsed again only when it has changed.
  return KXSaveGame::LoadJson(RecordIdentifier<Record>(), [&look](std::string_view json) {
    auto& last = Runtime::State<ParsedRecord<Record>>();
    if (last.json != json) last = {std::string(json), ReadRecordJson<Record>(json), false};
    look(std::as_const(last.record));
  });
}

// A record without a usable file starts from `makeDefault()`, which is written at once.
template <class Record>
Record LoadRecord(std::invocable auto makeDefault) {
  Record record{};
  if (!PeekRecord<Record>([&record](const Record& stored) { record = stored; })) {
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
