#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/system/StartFailure.h"
#include "faults/SaveFolder.h"
#include "frame/data/DataManager.h"
#include "frame/ui/Tools.h"
#include "persistence/seams/SaveTrouble.h"
#include "playtest/Script.h"
#include "support/SavedGame.h"

namespace wuguan {
namespace {

// What a player would miss first.
struct Holdings {
  int reputation = 0, copper = 0, disciples = 0;
  std::string identity;

  static Holdings Now() {
    const DataManager data;
    return {data.GetReputation(), data.GetPropertyNum(PropertyPropertyType::TongQian),
            static_cast<int>(data.GetDisciple().size()), SaveSystem().LoadUser().userId.value_or("")};
  }
};

// Every file that a full volume refuses to grow past the room left, while the limit is in place.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit none{room, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit usual_{};
  void (*handler_)(int);
};

// A save of some play, with money enough to open most of the game, made once for the suite.
class HostileWorldTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sound_ = new TemporaryFolder;
    Playtest play({.dataFolder = sound_->Path()});
    play.Enter();
    const DataManager data;
    data.AddProperty(PropertyPropertyType::WuGuanShengWang, 100000);
    data.AddProperty(PropertyPropertyType::TongQian, 3000000);
    RunMonkey(play, 300);
  }
  static void TearDownTestSuite() { delete std::exchange(sound_, nullptr); }

  HostileWorldTest() { CopyFolder(sound_->Path(), folder()); }
  const fs::path& folder() const { return data_.Path(); }
  Playtest::Setup Setup(double now) const { return {.dataFolder = folder(), .now = now}; }

  static TemporaryFolder* sound_;
  TemporaryFolder data_;
};

TemporaryFolder* HostileWorldTest::sound_ = nullptr;

// Play goes on with every write refused, and tells the player so; not one byte of the saves changes. Once
// there is room again, what was played meanwhile is written, and the game starts and writes as before.
TEST_F(HostileWorldTest, AFullDiskLosesNothingThatWasSaved) {
  Holdings played;
  {
    Playtest play(Setup(SavedAt(folder())));
    play.Enter();
    const auto before = FilesBelow(folder());
    {
      const FullDisk full;
      RunMonkey(play, 300, Restarts::None);
      EXPECT_TRUE(play.Logged("存档写入失败"));
      // Outside any piece of play a refused save still throws.
      EXPECT_THROW(DataManager().AddProperty(PropertyPropertyType::TongQian, 1), std::system_error);
      // The player hears of it every so often, however many saves fail.
      int toasts = 0;
      for (int look = 0; look < 300; ++look) {
        play.Wait(0.1);
        toasts += play.TextOf("TipPanel").find(Tools::GetExcelText(ExcelTextType::SaveRefused)) !=
                  std::string::npos;
      }
      EXPECT_GT(toasts, 0);
      EXPECT_EQ(FilesBelow(folder()), before);
    }
    play.Wait(20);
    EXPECT_TRUE(play.Logged("存档又写得进去了"));
    played = Holdings::Now();
  }
  // A start on a full disk, and on one with room for the lock but not for the day's reset, stops with a
  // message.
  const auto before = FilesBelow(folder());
  for (const rlim_t room : {0, 200}) {
    const FullDisk full(room);
    try {
      const Playtest late(Setup(SavedAt(folder()) + kDay));
      ADD_FAILURE() << "the game started with room for " << room << " bytes";
    } catch (const StartFailure& failure) {
      EXPECT_THAT(failure.what(), testing::HasSubstr(folder().string()));
    }
    EXPECT_EQ(FilesBelow(folder()), before);
  }
  Playtest again(Setup(SavedAt(folder()) + 60));
  again.Enter();
  EXPECT_EQ(Holdings::Now().disciples, played.disciples);
  EXPECT_GE(Holdings::Now().copper, played.copper);
  EXPECT_GE(Holdings::Now().reputation, played.reputation);
  RunMonkey(again, 100);
  EXPECT_THAT(UnreadableRecords(folder()), testing::IsEmpty());
}

// The toast names what keeps the saves out: room, a permission, or the storage itself.
TEST(SaveToasts, NameTheCause) {
  Playtest play;
  play.Enter();
  const std::pair<int, ExcelTextType> causes[] = {{ENOSPC, ExcelTextType::SaveRefused},
                                                  {EROFS, ExcelTextType::SaveReadOnly},
                                                  {EACCES, ExcelTextType::SaveReadOnly},
                                                  {EIO, ExcelTextType::SaveDiskFault}};
  for (const auto& [error, text] : causes) {
    SaveTrouble::SaveRefused(std::error_code(error, std::generic_category()));
    play.Wait(1);
    EXPECT_THAT(play.TextOf("TipPanel"), testing::HasSubstr(Tools::GetExcelText(text)))
        << std::strerror(error);
    play.Wait(11);
  }
}

// Without its server the title screen says so and stays. The server goes away in the middle of play: play
// goes on, and after a start with the server back the player is the same player with the same holdings.
TEST_F(HostileWorldTest, AServerThatVanishesStopsNothing) {
  Playtest play(Setup(SavedAt(folder())));
  play.StopServer();
  play.Wait(1);
  play.Tap("LoadPanel/Btn_MainScene");
  play.Wait(1);
  play.Expect("TipPanel", Tools::GetExcelText(ExcelTextType::UnConnect));
  play.Absent("HallScene");

  play.Away(60);
  play.Enter();
  play.StopServer();
  RunMonkey(play, 300, Restarts::None);
  const Holdings held = Holdings::Now();
  play.Away(60);
  play.Enter();
  EXPECT_EQ(Holdings::Now().identity, held.identity);
  EXPECT_EQ(Holdings::Now().disciples, held.disciples);
  EXPECT_THAT(UnreadableRecords(folder()), testing::IsEmpty());
}

// A clock set a year back or a year ahead of the last play, and then put right again.
TEST_F(HostileWorldTest, AClockAYearOffTakesNothingAway) {
  constexpr double kYear = 365 * kDay;
  const double savedAt = SavedAt(folder());
  Holdings saved;
  {
    Playtest play(Setup(savedAt));
    play.Enter();
    saved = Holdings::Now();
  }
  for (const double offset : {-kYear, kYear}) {
    SCOPED_TRACE(offset);
    CopyFolder(sound_->Path(), folder());
    Holdings held = saved;
    for (const double now : {savedAt + offset, savedAt + 60}) {
      Playtest play(Setup(now));
      play.Enter();
      const Holdings found = Holdings::Now();
      EXPECT_GE(found.reputation, held.reputation);
      EXPECT_GE(found.copper, held.copper);
      EXPECT_EQ(found.disciples, held.disciples);
      EXPECT_EQ(found.identity, held.identity);
      RunMonkey(play, 150, Restarts::None);
      EXPECT_THAT(UnreadableRecords(folder()), testing::IsEmpty());
      held = Holdings::Now();
    }
  }
}

}  // namespace
}  // namespace wuguan
