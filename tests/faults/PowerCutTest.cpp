#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <random>

#include "engine/system/StartFailure.h"
#include "faults/SaveFolder.h"
#include "faults/ShadowDisk.h"
#include "persistence/store/KXSaveGame.h"
#include "playtest/Script.h"
#include "support/LogCapture.h"
#include "support/SavedGame.h"

namespace wuguan {
namespace {

// Every record's text, by file name.
using Records = std::map<std::string, std::string>;

Records RecordsOf(const std::vector<SaveFileText>& files) {
  Records records;
  for (const auto& [name, text] : files) records[name] = text;
  return records;
}

// The records as the next start finds them, once it has completed what the journal holds.
Records Recovered(const fs::path& folder, double now) {
  const Runtime runtime(Environment{.settings = Settings::Load(ShippedSettings()),
                                    .dataFolder = folder,
                                    .clock = DeviceClock::Simulated(now)});
  KXSaveGame::Open();
  return RecordsOf(KXSaveGame::ReadAllFiles());
}

int FromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : otherwise;
}

constexpr int kTouches = 100;

// What one session was allowed to leave and what it left.
struct Trial {
  bool reachedFault = false;
  bool startRefused = false;
  // The commits that the journal acknowledged, in order, and the one under way.
  std::vector<Records> acknowledged;
  std::optional<Records> underWay;
  // At the fault: how many had been acknowledged, and the one under way.
  std::size_t acknowledgedThen = 0;
  std::optional<Records> underWayThen;
  long calls = 0;
};

// A save of some play, made once; each trial plays on from a copy of it, with one call refused.
class PowerCutTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sound_ = new TemporaryFolder;
    Playtest play({.dataFolder = sound_->Path()});
    play.Enter();
    RunMonkey(play, 60);
  }
  static void TearDownTestSuite() { delete std::exchange(sound_, nullptr); }

  // Plays a session in `scratch/data` that refuses call `faultAt`, and keeps in `scratch/killed` and
  // `scratch/cut` what a kill and a power cut would have left just before that call.
  Trial Play(const fs::path& scratch, long faultAt, int error, int seed) {
    const fs::path data = scratch / "data";
    CopyFolder(sound_->Path(), data);
    Trial trial;
    trial.acknowledged.push_back(Recovered(data, now()));
    ShadowDisk* watched = nullptr;
    ShadowDisk disk(data, faultAt, error, [&] {
      trial.reachedFault = true;
      CopyFolder(data, scratch / "killed");
      watched->WriteDurable(scratch / "cut");
      trial.acknowledgedThen = trial.acknowledged.size();
      trial.underWayThen = trial.underWay;
    });
    watched = &disk;
    disk.onJournalWritten = [&] { trial.underWay = RecordsOf(KXSaveGame::ReadAllFiles()); };
    disk.onJournalSynced = [&] {
      if (trial.underWay) trial.acknowledged.push_back(*std::exchange(trial.underWay, std::nullopt));
    };
    KXSaveGame::UseFileCalls(&disk);
    try {
      Playtest play({.dataFolder = data, .seed = static_cast<std::uint64_t>(seed), .now = now()});
      play.Enter();
      RunMonkey(play, kTouches, Restarts::None);
    } catch (const StartFailure&) {
      trial.startRefused = true;
    }
    KXSaveGame::UseFileCalls(nullptr);
    trial.calls = disk.Calls();
    return trial;
  }

  // The recovered records are those of the last commit acknowledged, or of the one then under way.
  static bool Whole(const Records& found, const Records& acknowledged,
                    const std::optional<Records>& underWay) {
    return found == acknowledged || (underWay && found == *underWay);
  }

  static double now() { return SavedAt(sound_->Path()); }

  static TemporaryFolder* sound_;
  // The recoveries' lines, kept out of the output.
  LogCapture log_;
};

TemporaryFolder* PowerCutTest::sound_ = nullptr;

// Each trial refuses one call of the store, with a full disk or an input-output error, somewhere in a start
// and a few minutes of play. The game plays on, writes what was refused once the disk takes it again, and
// the next start finds every record as the last commit left it. A kill and a power cut just before the
// refused call lose nothing that was acknowledged and leave no commit in part: the records are those of
// the last acknowledged commit or of the one under way. WUGUAN_FAULTS sets the number of trials.
TEST_F(PowerCutTest, EachRefusedCallKillAndPowerCutLeavesWholeCommits) {
  long calls = 0;
  {
    TemporaryFolder scratch;
    calls = Play(scratch.Path(), LONG_MAX, 0, 1).calls;
  }
  ASSERT_GT(calls, 50);
  const int trials = FromEnvironment("WUGUAN_FAULTS", 24);
  std::mt19937 chance(trials);
  int faults = 0, cuts = 0, kills = 0, cutsLosingTheCommitUnderWay = 0, refusedStarts = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const long faultAt = 1 + static_cast<long>(chance() % static_cast<unsigned long>(calls));
    const int error = trial % 2 == 0 ? ENOSPC : EIO;
    SCOPED_TRACE(fmt::format("trial {}: call {} refused with {}", trial, faultAt, std::strerror(error)));
    TemporaryFolder scratch;
    const Trial played = Play(scratch.Path(), faultAt, error, trial + 2);
    refusedStarts += played.startRefused;
    ASSERT_TRUE(Whole(Recovered(scratch.Path() / "data", now()), played.acknowledged.back(), played.underWay))
        << "after the session";
    if (!played.reachedFault) continue;
    ++faults;
    const Records& acknowledged = played.acknowledged[played.acknowledgedThen - 1];
    ASSERT_TRUE(Whole(Recovered(scratch.Path() / "killed", now()), acknowledged, played.underWayThen))
        << "after a kill";
    ++kills;
    const Records cut = Recovered(scratch.Path() / "cut", now());
    ASSERT_TRUE(Whole(cut, acknowledged, played.underWayThen)) << "after a power cut";
    ++cuts;
    cutsLosingTheCommitUnderWay += played.underWayThen && cut != *played.underWayThen && cut == acknowledged;
  }
  EXPECT_GT(faults, trials / 2);
  std::printf(
      "%d calls a session; %d refused calls, %d kills, %d power cuts; %d refused starts; %d cuts lost "
      "the commit under way, none an acknowledged one\n",
      static_cast<int>(calls), faults, kills, cuts, refusedStarts, cutsLosingTheCommitUnderWay);
}

// On a volume without hard links, a start that completes the journal keeps each file that it replaces as a
// copy, synced like the record, so that a power cut right after the start leaves both.
TEST(Recovery, WithoutHardLinksThePreviousCopyIsSyncedToo) {
  TemporaryFolder scratch;
  const fs::path data = scratch.Path() / "data", killed = scratch.Path() / "killed",
                 cut = scratch.Path() / "cut";
  const auto run = [](const fs::path& folder, const std::function<void()>& work) {
    const Runtime runtime(Environment{.settings = Settings::Load(ShippedSettings()),
                                      .dataFolder = folder,
                                      .clock = DeviceClock::Simulated(Playtest::Setup().now)});
    KXSaveGame::Open();
    work();
  };
  const auto record = [](const char* master) { return fmt::format(R"({{"ZhangMenData":"{}"}})", master); };
  run(data, [&] { KXSaveGame::SaveJson("SaveData/ZhangMen", record("old")); });
  // Killed with the new record in the journal alone.
  run(data, [&] {
    KXSaveGame::SaveJson("SaveData/ZhangMen", record("new"));
    CopyFolder(data, killed);
  });
  struct WithoutLinks : ShadowDisk {
    using ShadowDisk::ShadowDisk;
    int Link(const char*, const char*) override {
      errno = EPERM;
      return -1;
    }
  } disk(killed, LONG_MAX, 0, {});
  KXSaveGame::UseFileCalls(&disk);
  run(killed, [] {});
  KXSaveGame::UseFileCalls(nullptr);
  disk.WriteDurable(cut);
  EXPECT_EQ(RecordJson(cut, "ZhangMen"), record("new"));
  const auto previous = ReadWholeFile(cut / "SaveDataPrevious" / "ZhangMen");
  ASSERT_TRUE(previous);
  EXPECT_EQ(SaveCipher().TryDecrypt(previous->substr(3)), record("old"));
}

}  // namespace
}  // namespace wuguan
