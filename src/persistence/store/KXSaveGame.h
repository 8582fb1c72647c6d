// The file layer under every save record: one record is one file of "SaveData/", holding a byte-order mark
// and the record's JSON in the value codec. Nothing is cached.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/FileReplacer.h"

namespace wuguan {

enum class KXSaveGamePath { PersistentDataPath, DataPath };

struct SaveFileText {
  std::string Name;
  std::string Text;  // still encoded, without the byte-order mark
};

// Beside "SaveData/" the store keeps "SaveDataPrevious/", the file that each record's latest save replaced,
// "SaveDataDamaged/", the files that it could not read, and "SaveData.journal", where each commit is made
// durable before its files are replaced. RecordFile.h has the typed Load and Save.
//
// The saves of one piece of work (a frame, a touch, a reply: see WorkScope) are one commit, kept whole or not
// at all. A save outside any piece of work is a commit of its own.
class KXSaveGame {
 public:
  static constexpr std::string_view kFolder = "SaveData";

  // Gives the file's JSON to `read`, which throws JsonMismatch if it is not the record's. A damaged file is
  // set aside and the previous copy takes its place. False when the caller must start from the defaults.
  static bool LoadJson(std::string_view identifier, const std::function<void(std::string_view)>& read,
                       KXSaveGamePath base = KXSaveGamePath::PersistentDataPath);
  // Within a piece of work the save is pending until the work ends: loads see it at once. When that commit is
  // refused it stays pending and is tried again, less and less often. Outside any, a refused save is logged
  // and thrown on, and the old file stays.
  static void SaveJson(std::string_view identifier, const std::string& json,
                       KXSaveGamePath base = KXSaveGamePath::PersistentDataPath);

  // Whether the record's file already holds this JSON, as the game now sees it: saving it again would
  // change nothing.
  static bool Holds(std::string_view identifier, std::string_view json,
                    KXSaveGamePath base = KXSaveGamePath::PersistentDataPath);

  static bool IsFilePath(std::string_view identifier);

  // Makes the save folder and checks the key against it, once a run. When there are files and none of them
  // decodes it throws StartFailure, as does every load and save, and nothing is touched. Then completes the
  // commits that a crash or a power cut cut short.
  static void Open();
  // Ends the store's part of the run as the end of the run does: the journal's changes are written out and it
  // is emptied. The next load or save opens the store again, as a start would.
  static void Close();
  // Runs `work` as one commit, which it throws std::system_error for, keeping nothing, when it is refused.
  // Within a piece of work it is part of that work.
  static void Together(const std::function<void()>& work);
  // Every file of the save folder, by name.
  static std::vector<SaveFileText> ReadAllFiles();
  // Deletes every record, and the previous copies that would otherwise bring them back.
  static void DeleteAllFiles();
  // The decoded JSON of "Time", "Others" and so on, as it lies on disk; nothing when there is no such file.
  static std::optional<std::string> PeekJson(std::string_view fileName);

  // Routes every later write through other system calls, which must outlive them; null restores the real
  // ones.
  static void UseFileCalls(FileCalls* calls);
};

}  // namespace wuguan
