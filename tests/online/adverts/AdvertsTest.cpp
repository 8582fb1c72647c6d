/*
 * Checks that adverts pay their reward once and under the right conditions, and that analytics
 * events reach a file that stays small and private. The advert tests play the whole game through
 * Playtest and wait out the card's running time before they look at the reward. The analytics
 * tests need only a TestRun: they create the AnalyticsLog state, initialise the services, send
 * events and then read the files in the data folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/system/Preferences.h"
#include "frame/ui/PanelDock.h"
#include "online/adverts/ADSystem.h"
#include "online/adverts/SeeAdPanel.h"
#include "online/analytics/AnalysisSystem.h"
#include "playtest/Playtest.h"
#include "standin/AdvertCard.h"
#include "standin/AnalyticsLog.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// Gives an empty string when the file is missing or has no lines.
std::string LastEvent(const std::filesystem::path& dataFolder) {
  std::ifstream file(dataFolder / AnalyticsLog::kFile);
  std::string last;
  for (std::string line; std::getline(file, line);) last = line;
  return last;
}

TEST(Adverts, TwoQuickRequestsShowOneAdvertThatPaysAndReportsTheSecond) {
  Playtest play;
  play.Enter();
  EXPECT_TRUE(play.Logged("统计初始化成功"));
  std::string paid;
  // The second request comes while the first card is up. It opens no second card but takes over
  // both the reward and the reported position, so "first" is never paid.
  ADSystem::PlayAd([&] { paid += "first"; }, AdPosition::Farmland);
  ADSystem::PlayAd([&] { paid += "second"; }, AdPosition::Jubaopeng);
  play.Absent("AdvertCard:2");
  // The card covers the screen, so the button underneath cannot be tapped.
  EXPECT_FALSE(play.Reach(play.Require("Btn_Setting")));
  play.Wait(AdvertCard::kSeconds + 0.2);
  EXPECT_EQ(paid, "second");
  EXPECT_TRUE(LastEvent(play.DataFolder()).ends_with(R"("position":9}})"));
}

TEST(Adverts, TheOfferNeedsItsConditionAndAnAdvertThatIsReady) {
  Playtest play;
  play.Enter();
  bool allowed = false;
  int rewards = 0;
  // The condition is a function that reads allowed at the time of the tap, so the same open panel
  // can refuse first and agree later.
  PanelDock::OpenPanel<SeeAdPanel>({{}, [&] { return allowed; }, [&] { ++rewards; }});
  // Returns the running total, so the attempts give 0, 0 and 1. Both refusals wait as long as a
  // paid advert would, to catch a reward that comes late.
  const auto tryOffer = [&] {
    play.Tap("SeeAdPanel/Btn_Buy");
    play.Wait(AdvertCard::kSeconds + 0.2);
    return rewards;
  };
  EXPECT_EQ(tryOffer(), 0);
  allowed = true;
  Runtime::State<AdvertCard>().SetReady(false);
  EXPECT_EQ(tryOffer(), 0);
  Runtime::State<AdvertCard>().SetReady(true);
  EXPECT_EQ(tryOffer(), 1);
  play.Absent("SeeAdPanel");
}

TEST(Analytics, EventsCountFromTheFirstPlayAndTheirFileStaysBounded) {
  TestRun run;
  // Loading the save first fixes when play began. The restart 500 seconds later is what makes the
  // event say "time":500.
  SaveSystem().LoadTime();
  run.Restart(500);
  Runtime::State<AnalyticsLog>();
  AnalysisSystem::InitializeServices();
  AnalysisSystem::Instance();
  PlotReport::SendMainLevel(4);
  const std::filesystem::path folder = Runtime::Current().DataFolder();
  EXPECT_EQ(LastEvent(folder),
            R"({"event":"vq_main_level","values":{"user_id":null,"time":500,"honor_level":1,"level_id":4}})");

  for (int event = 0; event < 2000; ++event) AnalysisSystem::Instance().SendAd(1);
  EXPECT_LE(file_size(folder / AnalyticsLog::kFile), AnalyticsLog::kMaxBytes);
  // file_size throws for a missing file, so this also shows that 2000 events were enough to start
  // a second file.
  EXPECT_LE(file_size(folder / AnalyticsLog::kOlderFile), AnalyticsLog::kMaxBytes);
}

TEST(Analytics, TheFilesThatHoldTheUserIdAreTheOwnersAlone) {
  using std::filesystem::perms;
  TestRun run;
  const std::filesystem::path folder = Runtime::Current().DataFolder();
  // Under this umask new files are normally readable by everybody, so a private file must be the
  // work of the code under test.
  const mode_t umaskBefore = ::umask(022);
  const auto othersMayRead = [](const std::filesystem::path& file) {
    return (status(file).permissions() & (perms::group_all | perms::others_all)) != perms::none;
  };

  // Once new, and once left readable by an older version.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(Preferences::Set("ID", "user-1"));
    Runtime::State<AnalyticsLog>();
    AnalysisSystem::InitializeServices();
    AnalysisSystem::Instance().SendAd(1);
    EXPECT_FALSE(othersMayRead(folder / "Preferences.ini")) << pass;
    EXPECT_FALSE(othersMayRead(folder / AnalyticsLog::kFile)) << pass;
    // The older file exists only from the end of the first pass, where it is written by hand.
    if (pass == 1) {
      EXPECT_FALSE(othersMayRead(folder / AnalyticsLog::kOlderFile));
    }
    std::ofstream(folder / AnalyticsLog::kOlderFile) << "{}\n";
    for (const char* name : {"Preferences.ini", AnalyticsLog::kFile, AnalyticsLog::kOlderFile})
      permissions(folder / name,
                  perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  }
  ::umask(umaskBefore);
}

}  // namespace
}  // namespace wuguan
