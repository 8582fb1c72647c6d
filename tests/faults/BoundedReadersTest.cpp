#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/net/SocketIoFrame.h"
#include "engine/system/BundleCheck.h"
#include "engine/system/Cipher.h"
#include "engine/system/Device.h"
#include "frame/kit/DataEncryptManager.h"
#include "online/account/AccountChannel.h"
#include "online/connection/MSGInfo.h"
#include "online/connection/ServerReply.h"
#include "online/patch/FileHelper.h"
#include "online/patch/VersionInfo.h"
#include "persistence/SaveSystem.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"
#include "persistence/store/TableJson.h"
#include "support/TestRun.h"
#include "tables/AllTables.h"
#include "tables/IProperty.h"
#include "tables/core/PropertyConst.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

// An object holding an array nested deep enough to exhaust the stack, then a member more: the JSON library
// itself once ran out of stack on this.
std::string Nested(int depth = 100'000) {
  return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"b":1})";
}

// How many record files have been set aside as damaged.
std::ptrdiff_t SetAside(const TestRun& run) {
  const fs::path folder = run.data.Path() / "SaveDataDamaged";
  return fs::exists(folder) ? std::distance(fs::directory_iterator(folder), {}) : 0;
}

bool Throws(const std::function<void()>& read) {
  try {
    read();
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

// Each reader of outside bytes, given text nested far too deep and text far too long: it refuses both, says
// so in the log, and still reads a sound text of the same kind.
TEST(BoundedReaders, RefuseTextNestedTooDeepOrTooLongAndSaySo) {
  TestRun run;
  const MSGInfo keys = MSGInfo::FromSettings();
  struct Reader {
    const char* name;
    std::function<bool(const std::string& nested)> refuses;
    std::string sound;
  };
  const std::string reply = R"({"code":1,"actionId":0,"uuid":"abcdefgh","data":)";
  const std::vector<Reader> readers = {
      {"socket.io",
       [](const std::string& inside) { return !SocketIoFrame::Parse(R"(42["message","x",)" + inside + "]"); },
       R"([])"},
      {"server reply",
       [&](const std::string& inside) {
         return !ServerReply::OfMessage(keys.Seal(reply + inside + R"(,"dateTime":1})"));
       },
       "{}"},
      {"save record",
       [&](const std::string& inside) {
         KXSaveGame::SaveJson("SaveData/Others", R"({"ZhenYiShops":)" + inside + "}");
         const auto before = SetAside(run);
         SaveSystem().LoadOthers();
         return SetAside(run) > before;
       },
       "[]"},
      {"table asset",
       [](const std::string& text) { return Throws([&] { MakeAllTables().front()->ReadAsset(text); }); },
       std::string(*Runtime::Current().Assets().Read(MakeAllTables().front()->AssetPath(DisplayLanguage())))},
      {"version file",
       [](const std::string& inside) {
         return !VersionInfo::Parse(R"({"v":"1.1.0.1","data":)" + inside + "}");
       },
       R"({"url":"u"})"},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.name);
    EXPECT_FALSE(reader.refuses(reader.sound));
    EXPECT_TRUE(reader.refuses(Nested()));
    EXPECT_TRUE(reader.refuses("[" + std::string(std::size_t{70} << 20, ' ') + "]"));
    EXPECT_TRUE(run.log.Has("拒收"));
  }
}

TEST(BoundedReaders, AnMd5ListOfMoreEntriesThanAnyPatchReadsAsEmpty) {
  TestRun run;
  std::string list;
  for (int i = 0; i <= FileHelper::kMostMd5Entries; ++i) list += fmt::format("b{}.rcc:00ff:1:1\n", i);
  EXPECT_EQ(FileHelper::ReadABMD5FromText(list).Values().size(), 0u);
  EXPECT_TRUE(run.log.Has("MD5列表过长"));
  list.resize(list.find(fmt::format("b{}", FileHelper::kMostMd5Entries / 2)));
  EXPECT_EQ(FileHelper::ReadABMD5FromText(list).Values().size(),
            std::size_t{FileHelper::kMostMd5Entries / 2});
}

// The reader thread queues what arrives and the game takes one arrival a frame, so a server that floods
// the queue is cut off rather than let it grow.
TEST(BoundedReaders, AnAccountServerThatFloodsTheQueueIsCutOff) {
  std::string frames;
  for (std::size_t i = 0; i <= AccountChannel::kMostWaiting; ++i) frames += std::string("\0\0\0\0", 4);
  std::string partial;
  std::size_t taken = 0;
  const bool goesOn = AccountChannel::ReadFrames(partial, frames, [&](const AccountChannel::Arrival&) {
    return ++taken < AccountChannel::kMostWaiting;
  });
  EXPECT_FALSE(goesOn);
  EXPECT_EQ(taken, AccountChannel::kMostWaiting);
}

// A record whose values cannot be right is damaged like one that does not parse: the load sets it aside
// and goes on from the copy that its last save replaced.
TEST(BoundedReaders, ARecordHoldingAValueOutOfRangeIsSetAside) {
  TestRun run;
  const SaveSystem saves;
  const std::string copper = DataEncryptManager::StringEncoder(0);
  const auto stock = [&](const std::string& count) {
    return fmt::format(R"({{"PropertyDatas":{{"{}":"{}"}}}})", copper,
                       DataEncryptManager::StringEncoder(count));
  };
  struct Tampering {
    const char* record;
    std::string sound, tampered;
    std::function<std::string()> load;
  };
  const auto json = [](const auto& record) { return ToJson(record); };
  const std::vector<Tampering> cases = {
      // Once reached a float-to-int conversion when the guest clock was set.
      {"Others", R"({"NormalGuestNum":12})", R"({"NormalGuestNum":-2147483648})",
       [&] { return json(saves.LoadOthers()); }},
      {"Others", R"({"AttractGuest":3})", R"({"AttractGuest":-1})", [&] { return json(saves.LoadOthers()); }},
      // Would have read as -99999999 copper.
      {"Property", stock("50"), stock("lots"), [&] { return json(saves.LoadProperty()); }},
      {"Property", stock("50"), stock("1e30"), [&] { return json(saves.LoadProperty()); }},
      {"Mine", R"({"HangUpStartTime":1799056800.0})", R"({"HangUpStartTime":-1e300})",
       [&] { return json(saves.LoadMine()); }},
      {"Disciple", R"({"FristDiscipleNum":2})", R"({"FristDiscipleNum":-7})",
       [&] { return json(saves.LoadDisciple()); }},
      {"Event", R"({"WuShiTime":1})", R"({"WuShiTime":-2147483648})",
       [&] { return json(saves.LoadEvent()); }},
  };
  for (const Tampering& tampering : cases) {
    SCOPED_TRACE(tampering.tampered);
    const std::string file = std::string("SaveData/") + tampering.record;
    KXSaveGame::SaveJson(file, tampering.sound);
    const std::string sound = tampering.load();
    KXSaveGame::SaveJson(file, tampering.tampered);
    const auto asideBefore = SetAside(run);
    EXPECT_EQ(tampering.load(), sound);
    EXPECT_EQ(SetAside(run), asideBefore + 1);
  }
}

std::string Bytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void PutBytes(std::uint32_t value, std::string& bytes, std::size_t at) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The shipped bundles pass; each kind of damage that would send the resource system outside the bytes, or
// round in a loop, is found.
TEST(BoundedReaders, ABundleIsCheckedBeforeItIsMounted) {
  const fs::path shipped = Device::ProgramFolder() / "bundles";
  for (const char* name : {"tables.rcc", "graphs.rcc", "reddots.rcc", "texts.rcc"}) {
    EXPECT_EQ(BundleCheck::Fault(Bytes(shipped / name)), std::nullopt) << name;
  }
  const std::string sound = Bytes(shipped / "graphs.rcc");
  const auto tree = [&] {
    std::uint32_t offset = 0;
    for (int i = 8; i < 12; ++i) offset = offset << 8 | static_cast<unsigned char>(sound[i]);
    return offset;
  }();
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"no header", [](std::string& b) { b.resize(10); }},
      {"tree beyond the end", [](std::string& b) { PutBytes(0x7fffffff, b, 8); }},
      {"root with a billion entries", [&](std::string& b) { PutBytes(1'000'000'000, b, tree + 6); }},
      {"root that holds itself", [&](std::string& b) { PutBytes(0, b, tree + 10); }},
      {"names beyond the end", [](std::string& b) { PutBytes(0x7ffffff0, b, 16); }},
      {"data beyond the end", [](std::string& b) { PutBytes(0x7ffffff0, b, 12); }},
  };
  for (const auto& [what, damage] : damages) {
    std::string bytes = sound;
    damage(bytes);
    EXPECT_NE(BundleCheck::Fault(bytes), std::nullopt) << what;
  }
}

// Updates are taken only when the list of the patch that brought them vouches for them; any other is put
// aside and the shipped bundle serves.
TEST(BoundedReaders, AnUpdateIsMountedOnlyWhenItMatchesItsList) {
  TestRun run;
  const fs::path shipped = Device::ProgramFolder() / "bundles";
  const fs::path updates = run.data.Path() / "Update";
  const fs::path aside = run.data.Path() / "UpdateDamaged" / "tables.rcc";
  fs::create_directories(updates);
  const std::string sound = Bytes(shipped / "tables.rcc");
  const std::string listed = "tables.rcc:" + Md5Hex(sound) + ":1:1\n";

  std::string broken = sound;
  PutBytes(0x7fffffff, broken, 8);
  for (const auto& [bytes, list] :
       {std::pair{sound, std::string()}, std::pair{broken, std::string()},
        std::pair{broken, "tables.rcc:" + Md5Hex(broken) + ":1:1\n"}, std::pair{sound + "x", listed}}) {
    std::ofstream(updates / "tables.rcc", std::ios::binary) << bytes;
    std::ofstream(updates / "md5", std::ios::binary) << list;
    run.Restart();
    EXPECT_FALSE(fs::exists(updates / "tables.rcc"));
    EXPECT_EQ(Bytes(aside), bytes);
    EXPECT_NO_THROW(PropertyConstManager::Load());
  }
  EXPECT_TRUE(run.log.Has("不予加载"));

  std::ofstream(updates / "tables.rcc", std::ios::binary) << sound;
  std::ofstream(updates / "md5", std::ios::binary) << listed;
  fs::remove(aside);
  run.Restart();
  EXPECT_TRUE(fs::exists(updates / "tables.rcc"));
  EXPECT_FALSE(fs::exists(aside));
}

}  // namespace
}  // namespace wuguan
