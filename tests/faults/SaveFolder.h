// Looks at a save folder from outside the game, as a second start would find it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/system/FileReplacer.h"
#include "frame/kit/DataEncrypt.h"
#include "persistence/records/OthersSave.h"
#include "persistence/records/SaveSystemBuilding.h"
#include "persistence/records/SaveSystemCurrency.h"
#include "persistence/records/SaveSystemDisciple.h"
#include "persistence/records/SaveSystemEvent.h"
#include "persistence/records/SaveSystemFuBen.h"
#include "persistence/records/SaveSystemMine.h"
#include "persistence/records/SaveSystemProperty.h"
#include "persistence/records/SaveSystemRanger.h"
#include "persistence/records/SaveSystemSetting.h"
#include "persistence/records/SaveSystemTask.h"
#include "persistence/records/SaveSystemTime.h"
#include "persistence/records/SaveSystemUser.h"
#include "persistence/records/SaveSystemZhangMen.h"
#include "persistence/store/RecordJson.h"
#include "persistence/store/TableJson.h"

namespace wuguan {

namespace fs = std::filesystem;

// The shipped key, which every playtest uses.
inline const DataEncrypt& SaveCipher() {
  static const DataEncrypt cipher(Settings::Load(ShippedSettings()).GetKey("codec_key", Des::kKeySize));
  return cipher;
}

inline std::string RecordBytes(const fs::path& folder, const std::string& name) {
  return ReadWholeFile(folder / "SaveData" / name).value_or("");
}

// The record's JSON, or nothing when the file is missing or does not decode.
inline std::optional<std::string> RecordJson(const fs::path& folder, const std::string& name) {
  auto bytes = ReadWholeFile(folder / "SaveData" / name);
  if (!bytes) return std::nullopt;
  if (bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
  return SaveCipher().TryDecrypt(*bytes);
}

template <class Record>
std::optional<Record> ReadRecord(const fs::path& folder) {
  const auto json = RecordJson(folder, Record::kFile);
  return json ? TryFromJson<Record>(*json) : std::nullopt;
}

// The last daily reset of the save, which its play may have carried days past the usual start time.
inline double SavedAt(const fs::path& folder) {
  return std::stod(ReadRecord<TimeSave>(folder)->LastSaveTime);
}

// For each of the fourteen records: whether its file is there and holds exactly that record.
inline std::map<std::string, bool> ReadableRecords(const fs::path& folder) {
  std::map<std::string, bool> readable;
  const auto look = [&]<class... Records>() {
    ((readable[Records::kFile] = ReadRecord<Records>(folder).has_value()), ...);
  };
  look.template
  operator()<BuildingSave, CurrencySave, DiscipleSave, EventSave, FuBenSave, MineSave, OthersSave,
             PropertySave, RangerSave, SettingSave, TaskSave, TimeSave, UserSave, ZhangMenSava>();
  return readable;
}

inline std::vector<std::string> RecordNames() {
  std::vector<std::string> names;
  for (const auto& [name, readable] : ReadableRecords({})) names.push_back(name);
  return names;
}

inline std::vector<std::string> UnreadableRecords(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& [name, readable] : ReadableRecords(folder)) {
    if (!readable) names.push_back(name);
  }
  return names;
}

// Every file below the folder, by its path from there; the lock file is left out.
inline std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().filename() != "running.lock") {
      files[fs::relative(entry.path(), folder).string()] = *ReadWholeFile(entry.path());
    }
  }
  return files;
}

inline void CopyFolder(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  fs::remove(to / "running.lock");
}

}  // namespace wuguan
