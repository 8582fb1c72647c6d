#include "support/FuzzEntries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/BundleCheck.h"
#include "engine/system/FileReplacer.h"
#include "engine/system/Runtime.h"
#include "engine/system/StartFailure.h"
#include "online/account/AccountChannel.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/ServerReply.h"
#include "online/patch/FileHelper.h"
#include "online/patch/VersionInfo.h"
#include "persistence/SaveSystem.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordFile.h"
#include "persistence/store/TableJson.h"
#include "support/SourceFolder.h"
#include "tables/AllTables.h"
#include "tables/IProperty.h"

// Last, as Qt's keywords would otherwise rename words in the game's headers.
#include <QDirIterator>
#include <QFile>
#include <QResource>

namespace wuguan {
namespace {

void SocketIoFrames(std::string_view bytes) {
  if (const auto frame = SocketIoFrame::Parse(bytes)) SocketIoFrame::Parse(frame->Text());
}

// Most inputs would fail the signature, so the body is also sealed with the run's keys, which takes it on
// to the JSON inside.
void Envelopes(std::string_view bytes) {
  ServerReply::OfLogin(bytes);
  const std::string sealed = MSGInfo::FromSettings().Seal(bytes);
  ServerReply::OfLogin(sealed);
  ServerReply::OfMessage(sealed);
}

template <class Record>
void Records(std::string_view json) {
  try {
    const Record record = ReadRecordJson<Record>(json);
    // What was read must write and read back.
    ReadRecordJson<Record>(ToJson(record));
  } catch (const JsonMismatch&) {
  }
}

// The first byte picks the table.
void TableAssets(std::string_view bytes) {
  if (bytes.empty()) return;
  auto tables = MakeAllTables();
  auto& table = *tables[static_cast<unsigned char>(bytes[0]) % tables.size()];
  try {
    table.ReadAsset(bytes.substr(1));
  } catch (const std::exception&) {
  }
}

// A bundle that passes the check is mounted and every file in it read.
void Bundles(std::string_view bytes) {
  BundleCheck::ReadDigests(bytes);
  if (BundleCheck::Fault(bytes)) return;
  // The resource system keeps pointers into the bytes while they are mounted, so they must stay put.
  const std::string kept(bytes);
  const auto* data = reinterpret_cast<const uchar*>(kept.data());
  if (!QResource::registerResource(data, "/fuzzed")) return;
  for (QDirIterator files(":/fuzzed", QDirIterator::Subdirectories); files.hasNext();) {
    QFile file(files.next());
    if (file.open(QIODevice::ReadOnly)) file.readAll();
  }
  QResource::unregisterResource(data, "/fuzzed");
}

void PatchLists(std::string_view bytes) {
  FileHelper::ReadABMD5FromText(bytes);
  FileHelper::ReadMD5FromText(bytes);
  VersionInfo::Parse(std::string(bytes));
}

// The first byte sets how the bytes arrive: in pieces of that many, at least one.
void AccountFrames(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::size_t piece = std::max<std::size_t>(1, static_cast<unsigned char>(bytes[0]));
  bytes.remove_prefix(1);
  std::string partial;
  const auto take = [](const AccountChannel::Arrival&) { return true; };
  while (!bytes.empty()) {
    const std::size_t size = std::min(piece, bytes.size());
    if (!AccountChannel::ReadFrames(partial, bytes.substr(0, size), take)) return;
    bytes.remove_prefix(size);
  }
}

namespace fs = std::filesystem;

// The store's writes while it completes a journal, which must all land in the data folder: one elsewhere
// stops the run. The folder is thrown away, so what is synced need not reach the disk.
class InsideCalls : public FileCalls {
 public:
  int Create(const char* path) override { return FileCalls::Create(Inside(path)); }
  int Extend(const char* path, off_t length) override { return FileCalls::Extend(Inside(path), length); }
  int Sync(int) override { return 0; }
  int Link(const char* existing, const char* added) override {
    return FileCalls::Link(existing, Inside(added));
  }
  int Rename(const char* from, const char* to) override {
    return FileCalls::Rename(Inside(from), Inside(to));
  }
  int Remove(const char* path) override { return FileCalls::Remove(Inside(path)); }
  int MakeFolder(const char* path) override { return FileCalls::MakeFolder(Inside(path)); }

 private:
  static const char* Inside(const char* path) {
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(
        Runtime::Current().DataFolder().lexically_normal());
    if (relative.empty() || *relative.begin() == "..") {
      std::fprintf(stderr, "The store wrote outside the data folder: %s\n", path);
      std::abort();
    }
    return path;
  }
};

void EmptyDataFolder() {
  for (const fs::directory_entry& entry : fs::directory_iterator(Runtime::Current().DataFolder()))
    fs::remove_all(entry.path());
}

std::string FileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The files that the store leaves at the end of a run for two records, one of them with a previous copy,
// made by the store itself once; by path from the data folder.
const std::vector<std::pair<fs::path, std::string>>& StoredRecords() {
  static const auto files = [] {
    EmptyDataFolder();
    SaveRecord(ZhangMenSava{R"({"name":"before"})"});
    SaveRecord(ZhangMenSava{R"({"name":"after"})"});
    SaveRecord(TimeSave{.LastSaveTime = "1799056800", .StartTime = "1799056800", .WeekNum = 0});
    KXSaveGame::Close();
    std::vector<std::pair<fs::path, std::string>> found;
    const fs::path& data = Runtime::Current().DataFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
      if (entry.is_regular_file() && entry.path().extension() != ".journal")
        found.emplace_back(entry.path().lexically_relative(data), FileBytes(entry.path()));
    }
    return found;
  }();
  return files;
}

// CRC-32C, as the journal's entries carry it.
std::uint32_t EntryChecksum(std::string_view body) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : body) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? 0x82F63B78u ^ (crc >> 1) : crc >> 1;
  }
  return ~crc;
}

std::uint32_t NumberAt(const std::string& bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

// Mutations would hardly ever keep an entry's checksum right, and so never reach what lies behind it: the
// checksum of each entry whose length fits is put right.
void PutChecksumsRight(std::string& journal) {
  constexpr std::size_t kHead = 12;
  for (std::size_t at = 0; journal.size() - at >= kHead && journal.compare(at, 4, "WGJ1") == 0;) {
    const std::uint32_t length = NumberAt(journal, at + 4);
    if (journal.size() - at - kHead < length) return;
    const std::uint32_t crc = EntryChecksum(std::string_view(journal).substr(at + kHead, length));
    for (int i = 0; i < 4; ++i) journal[at + 8 + i] = static_cast<char>(crc >> (8 * i) & 0xFF);
    at += kHead + length;
  }
}

// The first byte's lowest bit asks for the checksums to be put right; the rest are the journal that a start
// finds beside the records' files. The store opens as a start does, completing the journal, and the records
// are read; then the run's end writes the journal out. Each input begins with a data folder of its own and a
// store that has not been opened.
void Journals(std::string_view bytes) {
  if (bytes.empty()) return;
  std::string journal(bytes.substr(1));
  if (bytes[0] & 1) PutChecksumsRight(journal);
  static InsideCalls calls;
  KXSaveGame::UseFileCalls(&calls);
  const auto& records = StoredRecords();
  EmptyDataFolder();
  const fs::path& data = Runtime::Current().DataFolder();
  for (const auto& [name, stored] : records) {
    fs::create_directories((data / name).parent_path());
    std::ofstream(data / name, std::ios::binary) << stored;
  }
  std::ofstream((data / KXSaveGame::kFolder).concat(".journal"), std::ios::binary) << journal;
  try {
    KXSaveGame::Open();
    LoadRecord<ZhangMenSava>();
    LoadRecord<TimeSave>();
    KXSaveGame::ReadAllFiles();
  } catch (const std::system_error&) {
  } catch (const StartFailure&) {
  }
  KXSaveGame::Close();
  KXSaveGame::UseFileCalls(nullptr);
}

}  // namespace

const std::vector<FuzzEntry>& FuzzEntries() {
  static const std::vector<FuzzEntry> entries = {
      {"socketio_frame", SocketIoFrames},
      {"envelope", Envelopes},
      {"record_Building", Records<BuildingSave>},
      {"record_CurrencySave", Records<CurrencySave>},
      {"record_Disciple", Records<DiscipleSave>},
      {"record_Event", Records<EventSave>},
      {"record_FuBen", Records<FuBenSave>},
      {"record_Mine", Records<MineSave>},
      {"record_Others", Records<OthersSave>},
      {"record_Property", Records<PropertySave>},
      {"record_Ranger", Records<RangerSave>},
      {"record_Setting", Records<SettingSave>},
      {"record_Task", Records<TaskSave>},
      {"record_Time", Records<TimeSave>},
      {"record_User", Records<UserSave>},
      {"record_ZhangMen", Records<ZhangMenSava>},
      {"table_asset", TableAssets},
      {"bundle", Bundles},
      {"patch_list", PatchLists},
      {"account_frames", AccountFrames},
      {"journal", Journals},
  };
  return entries;
}

std::filesystem::path FuzzInputs(std::string_view entry) { return SourceFolder() / "tests/fuzz" / entry; }

}  // namespace wuguan
