#include "persistence/store/KXSaveGame.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <map>

#include "engine/system/StartFailure.h"
#include "engine/system/WorkScope.h"
#include "frame/kit/DataEncryptManager.h"
#include "persistence/records/SaveSystemSetting.h"
#include "persistence/records/SaveSystemZhangMen.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

namespace fs = std::filesystem;

// Fails the nth system call. Writes are cut short, as on a disk that is filling up.
class FailingCalls : public FileCalls {
 public:
  explicit FailingCalls(int failAt) : callsLeft_(failAt) {}
  bool Failed() const { return callsLeft_ < 0; }

  int Create(const char* path) override { return Due() ? -1 : FileCalls::Create(path); }
  std::ptrdiff_t Write(int file, std::string_view bytes) override {
    return Due() ? -1 : FileCalls::Write(file, bytes.substr(0, 20));
  }
  int Sync(int file) override { return Due() ? -1 : FileCalls::Sync(file); }
  int Close(int file) override {
    FileCalls::Close(file);
    return Due() ? -1 : 0;
  }
  int Link(const char* existing, const char* added) override {
    return Due() ? -1 : FileCalls::Link(existing, added);
  }
  int Rename(const char* from, const char* to) override { return Due() ? -1 : FileCalls::Rename(from, to); }

 private:
  bool Due() {
    errno = ENOSPC;
    return callsLeft_-- == 0;
  }

  int callsLeft_;
};

class KXSaveGameTest : public testing::Test {
 protected:
  static fs::path Path(const char* name) { return Runtime::Current().DataFolder() / name; }
  static void Overwrite(const char* name, const std::string& bytes) { std::ofstream(Path(name)) << bytes; }
  static std::map<fs::path, std::string> Disk() {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Runtime::Current().DataFolder())) {
      if (entry.is_regular_file()) files[entry.path()] = *ReadWholeFile(entry.path());
    }
    return files;
  }

  TestRun run;
  SaveSystemZhangMen master;
  SaveSystemSetting settings;
};

// The files are written out when the journal is full and at the end of a run.
TEST_F(KXSaveGameTest, AFirstLoadLeavesTheDefaultsAsAMarkAndCipherText) {
  EXPECT_TRUE(settings.LoadSetting().MusicBgm);
  run.Restart();
  EXPECT_EQ(ReadWholeFile(Path("SaveData/Setting")),
            "\xEF\xBB\xBF" + DataEncryptManager::StringEncoder(R"({"MusicBgm":true,"MusicEffect":true})"));

  Overwrite("SaveData/Setting", DataEncryptManager::StringEncoder(R"({"MusicEffect":true})"));
  EXPECT_FALSE(settings.LoadSetting().MusicBgm) << "the mark is optional";
  EXPECT_THROW(KXSaveGame::SaveJson("", "{}"), std::invalid_argument);
}

// A save throws exactly when it was not kept. Whichever call fails, the run and the next start see the new
// record or the old one, and nothing is set aside as damaged.
TEST_F(KXSaveGameTest, WhicheverCallFailsTheOldOrTheNewRecordStays) {
  int refusals = 0;
  for (int failAt = 0;; ++failAt) {
    master.SaveZhangMenData("old");
    FailingCalls calls(failAt);
    KXSaveGame::UseFileCalls(&calls);
    std::string expected = "new";
    try {
      master.SaveZhangMenData("new");
    } catch (const std::system_error&) {
      expected = "old";
      ++refusals;
    }
    KXSaveGame::UseFileCalls(nullptr);
    EXPECT_EQ(master.LoadZhangMenData(), expected) << "call " << failAt;
    run.Restart();
    EXPECT_EQ(master.LoadZhangMenData(), expected) << "call " << failAt;
    EXPECT_EQ(KXSaveGame::ReadAllFiles().size(), 1u);
    EXPECT_FALSE(fs::exists(Path("SaveDataDamaged"))) << "call " << failAt;
    if (!calls.Failed()) break;
  }
  EXPECT_GT(refusals, 3);
  EXPECT_TRUE(run.log.Has("存档写入失败"));
}

// A disk that refuses every save for a minute of play: the store tries again after one second, then two, four
// and so on, never more than sixteen apart; it logs one line when the saves start to fail and one when they
// go through again, and then writes what waited.
TEST_F(KXSaveGameTest, RefusedSavesAreTriedLessAndLessOftenWithALineForEachChange) {
  struct FullDisk : FileCalls {
    std::ptrdiff_t Write(int file, std::string_view bytes) override {
      if (!full) return FileCalls::Write(file, bytes);
      ++refusals;
      errno = ENOSPC;
      return -1;
    }
    bool full = true;
    int refusals = 0;
  } disk;
  master.SaveZhangMenData("before");
  KXSaveGame::UseFileCalls(&disk);
  constexpr int kFramesAMinute = 3000;
  for (int frame = 0; frame < kFramesAMinute; ++frame) {
    {
      const WorkScope work;
      master.SaveZhangMenData(std::to_string(frame));
    }
    run.Run(Loop::kFixedStep);
  }
  // At 0, 1, 3, 7, 15, 31 and 47 seconds.
  EXPECT_EQ(disk.refusals, 7);
  EXPECT_EQ(run.log.Count("存档写入失败"), 1);
  EXPECT_EQ(master.LoadZhangMenData(), std::to_string(kFramesAMinute - 1)) << "the game sees what it saved";
  disk.full = false;
  run.Run(20);
  EXPECT_EQ(run.log.Count("存档又写得进去了"), 1);
  KXSaveGame::UseFileCalls(nullptr);
  run.Restart();
  EXPECT_EQ(master.LoadZhangMenData(), std::to_string(kFramesAMinute - 1));
}

// Whatever stands where a record's files go and is not a file, or a file where a folder goes, blocks nothing:
// it is moved to the damaged files, and the record is written and read as usual.
TEST_F(KXSaveGameTest, LeftoversWhereARecordsFilesGoAreMovedAside) {
  const struct {
    const char* path;
    bool folder;
  } leftovers[] = {{"SaveDataPrevious/ZhangMen", true},
                   {"SaveDataPrevious/ZhangMen.new", true},
                   {"SaveData.journal", true},
                   {"SaveData/ZhangMen", true},
                   {"SaveDataPrevious", false}};
  for (const auto& [path, folder] : leftovers) {
    SCOPED_TRACE(path);
    master.SaveZhangMenData("before");
    run.Restart();
    fs::remove_all(Path(path));
    if (folder) {
      fs::create_directories(Path(path) / "inside");
    } else {
      Overwrite(path, "left over");
    }
    run.Restart();
    master.SaveZhangMenData("after");
    run.Restart();
    EXPECT_EQ(master.LoadZhangMenData(), "after");
    EXPECT_TRUE(fs::is_regular_file(Path("SaveData/ZhangMen")));
    EXPECT_TRUE(fs::exists(Path("SaveDataDamaged") / (fs::path(path).filename().string() + ".1")));
    fs::remove_all(Path("SaveDataDamaged"));
  }
}

// The journal's entries name their files from the data folder. One that names a file outside it, by "..", by
// a root or by a path that climbs out on the way, or a file straight in it, whose previous copy would go
// beside the data folder, was not written by the store: it is not applied, and nor is anything after it.
TEST_F(KXSaveGameTest, AJournalEntryThatNamesAFileOutsideTheDataFolderIsNotApplied) {
  // Named after the data folder, which is a temporary one of its own, so that runs side by side differ.
  const fs::path data = Runtime::Current().DataFolder();
  const std::string escaped = "Escaped-" + data.filename().string();
  const fs::path outside = data.parent_path() / escaped;
  const fs::path beside = fs::path(data).concat("Previous");
  fs::remove(outside);
  fs::remove_all(beside);
  for (const std::string& name : {"../" + escaped, "SaveData/../../" + escaped, outside.string(), escaped}) {
    std::string body;
    const auto put = [&body](std::uint32_t number) {
      for (int shift = 0; shift < 32; shift += 8) body.push_back(static_cast<char>(number >> shift & 0xFF));
    };
    put(1);
    body.push_back(1);
    put(static_cast<std::uint32_t>(name.size()));
    body += name;
    put(1);
    body += "x";
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : body) {
      crc ^= static_cast<unsigned char>(c);
      for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0x82F63B78u ^ (crc >> 1) : crc >> 1;
    }
    std::string entry = "WGJ1";
    const auto putInto = [&entry](std::uint32_t number) {
      for (int shift = 0; shift < 32; shift += 8) entry.push_back(static_cast<char>(number >> shift & 0xFF));
    };
    putInto(static_cast<std::uint32_t>(body.size()));
    putInto(crc ^ 0xFFFFFFFFu);
    Overwrite("SaveData.journal", entry + body);

    EXPECT_TRUE(settings.LoadSetting().MusicBgm) << name;
    EXPECT_FALSE(fs::exists(outside)) << name;
    EXPECT_FALSE(fs::exists(beside)) << name;
    run.Restart();
  }
}

TEST_F(KXSaveGameTest, AFileSizeLimitRefusesTheSave) {
  master.SaveZhangMenData("old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{1024, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THROW(master.SaveZhangMenData(std::string(4096, 'x')), std::system_error);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(master.LoadZhangMenData(), "old");
}

TEST_F(KXSaveGameTest, ADamagedFileIsSetAsideAndThePreviousCopyTakesItsPlace) {
  const std::string damages[] = {"", "not hexadecimal", DataEncryptManager::StringEncoder(R"({"Extra":1})")};
  int number = 0;
  for (const std::string& damage : damages) {
    master.SaveZhangMenData("earlier");
    master.SaveZhangMenData("latest");
    run.Restart();
    Overwrite("SaveData/ZhangMen", damage);
    run.Restart();
    EXPECT_EQ(master.LoadZhangMenData(), "earlier");
    EXPECT_EQ(KXSaveGame::PeekJson("ZhangMen"), R"({"ZhangMenData":"earlier"})");
    EXPECT_EQ(ReadWholeFile(Path("SaveDataDamaged/ZhangMen.").concat(std::to_string(++number))), damage);
  }
  EXPECT_TRUE(run.log.Has("存档无法读取"));
}

TEST_F(KXSaveGameTest, AMissingFileMeansDefaultsAndDropsThePreviousCopy) {
  settings.LoadSetting();
  master.SaveZhangMenData("earlier");
  master.SaveZhangMenData("latest");
  run.Restart();
  fs::remove(Path("SaveData/ZhangMen"));
  EXPECT_EQ(master.LoadZhangMenData(), "");
  run.Restart();
  Overwrite("SaveData/ZhangMen", "damaged");
  run.Restart();
  EXPECT_EQ(master.LoadZhangMenData(), "");
}

TEST_F(KXSaveGameTest, AWrongKeyStopsEverythingAndTouchesNothing) {
  master.SaveZhangMenData("earlier");
  master.SaveZhangMenData("latest");
  run.Restart();
  const auto before = Disk();
  run.settings.Set("codec_key", "wrongkey");
  run.Restart();
  EXPECT_THROW(master.LoadZhangMenData(), StartFailure);
  EXPECT_THROW(settings.LoadSetting(), StartFailure);
  EXPECT_THROW(master.SaveZhangMenData("other"), StartFailure);
  EXPECT_EQ(Disk(), before);
}

// A record named from the data folder is the file of the run that names it, in whichever folder each run
// has; a whole path is that file.
// A save of the record that was last written is skipped only while the store still holds it.
TEST_F(KXSaveGameTest, ARecordSavedAsBeforeIsWrittenAgainOnceItsFileIsGone) {
  const std::string json = R"({"MusicBgm":false,"MusicEffect":true})";
  settings.SaveSetting({.MusicBgm = false});
  KXSaveGame::DeleteAllFiles();
  settings.SaveSetting({.MusicBgm = false});
  EXPECT_EQ(KXSaveGame::PeekJson("Setting"), json);
  KXSaveGame::SaveJson("SaveData/Setting", R"({"MusicBgm":true,"MusicEffect":true})");
  settings.SaveSetting({.MusicBgm = false});
  EXPECT_EQ(KXSaveGame::PeekJson("Setting"), json);
  run.Restart();
  EXPECT_FALSE(settings.LoadSetting().MusicBgm);
}

TEST(KXSaveGameFiles, EachRunFindsNamedRecordsInItsOwnDataFolder) {
  for (const std::string_view json : {R"({"Run":1})", R"({"Run":2})"}) {
    TestRun run;
    const fs::path whole = run.data.Path() / "Whole";
    KXSaveGame::SaveJson("SaveData/Named", std::string(json));
    KXSaveGame::SaveJson(whole.string(), std::string(json));
    run.Restart();
    for (const fs::path& file : {run.data.Path() / "SaveData/Named", whole})
      EXPECT_TRUE(fs::exists(file)) << file;
    for (const std::string& identifier : {std::string("SaveData/Named"), whole.string()}) {
      std::string read;
      EXPECT_TRUE(KXSaveGame::LoadJson(identifier, [&read](std::string_view found) { read = found; }));
      EXPECT_EQ(read, json) << identifier;
    }
  }
}

}  // namespace
}  // namespace wuguan
