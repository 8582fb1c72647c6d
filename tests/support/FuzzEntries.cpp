#include "support/FuzzEntries.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/BundleCheck.h"
#include "online/account/AccountChannel.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/ServerReply.h"
#include "online/patch/FileHelper.h"
#include "online/patch/VersionInfo.h"
#include "persistence/SaveSystem.h"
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
  };
  return entries;
}

std::filesystem::path FuzzInputs(std::string_view entry) { return SourceFolder() / "tests/fuzz" / entry; }

}  // namespace wuguan
