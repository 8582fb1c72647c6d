#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/DailyRefreshSystem.h"
#include "persistence/seams/LiveRangers.h"
#include "persistence/store/KXSaveGame.h"
#include "persistence/store/RecordJson.h"
#include "support/SavedGame.h"
#include "support/SeamRecorder.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/shop/PropertyLimitBuy.h"
#include "tables/visitors/PropertySpecialGuest.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// Plays the live rangers with a copy of the stored records. It must be built after PlayADay, or
// the copy lacks the ranger that the checks look for.
class RecordRangers : ILiveRangers {
 public:
  RecordRangers() { Seam<ILiveRangers>::Connect(*this, scope_.Life()); }
  std::vector<RangerData> records = SaveSystem().LoadRanger().Rangers();

 private:
  std::vector<IRanger*> GetRangers() override { return {}; }
  std::vector<RangerData> GetAllRangerDatas() override { return records; }
  // Takes over the reset records; with the old copy kept, a later save from memory would write
  // yesterday's flags back.
  void TakeUpDailyReset(const std::vector<RangerData>& stored) override { records = stored; }
  void KeepTimesBehind(double) override {}

  // Declared after records and so destroyed before it: what hangs on Life() ends while the records
  // still exist.
  Scope scope_;
};

// Uses up a little of everything that some reset restores.
void PlayADay() {
  const SaveSystem saves;
  saves.SaveOthersQuestionDeduct(4);
  saves.SaveOthersAttractGuestDeduct();
  saves.SaveOthersFarmland(2, "123");
  saves.SaveTaskDailyTaskBox(1);
  saves.SaveTaskWeeklyTaskBox(1);
  saves.SaveTaskBuyZhanLing();
  saves.SaveFuBenDailyChallengeLeverUpdate();
  saves.SaveFuBenAddTempBuff();
  saves.EventNewSpecialGuest(*PropertySpecialGuestManager::Load().At(0));
  // Exp must outlive a reset while both flags fall back to false, so the later comparison of the
  // whole record catches a reset that clears too much.
  saves.SaveRanger(RangerSave{
      {ToJson(RangerData{.ID = Stored(1), .Exp = 7, .PaidSalary = true, .RaisedSalaryToday = true})}});
  DiscipleData disciple = SampleDisciple("a");
  disciple.YouLiRemindTime = 0;
  StoreDisciples({disciple});
  DataManager().AddProperty(
      {{Kind::RiChangJiFen, 5}, {Kind::ZhouChangJiFen, 5}, {Kind::ZhanLingJiFen, 5}, {Kind::TongQian, 5}});
}

struct Renewed {
  bool Day;
  bool Week;
  bool Season;
};

// Comparing each condition with a flag tests both directions: a value must be back when its period
// is due and still spent when it is not.
void ExpectRenewed(Renewed renewed) {
  const SaveSystem saves;
  const int freeTalks =
      PropertyLimitBuyManager::Load().GetPropertyLimitBuy(ItemIdOf(Kind::TanXinTie), Stored(-1))->GetLimit();
  const OthersSave others = saves.LoadOthers();
  EXPECT_EQ(others.QuestionFreeRemindTime == freeTalks, renewed.Day);
  EXPECT_EQ(others.AttractGuest, renewed.Day ? 6 : 5);
  EXPECT_EQ(saves.SaveTaskDailyTaskBoxValue(0), !renewed.Day);
  EXPECT_EQ(saves.LoadFuBen().DailyChallengeLever, renewed.Day ? 1 : 2);
  EXPECT_EQ(saves.LoadFuBen().DailyTempBuff.empty(), renewed.Day);
  EXPECT_EQ(saves.LoadEvent().EventSpecialGuestDayTime[0] ==
                PropertySpecialGuestManager::Load().At(0)->GetDailyLimit(),
            renewed.Day);
  EXPECT_EQ(
      saves.LoadRanger().Rangers().at(0),
      (RangerData{.ID = Stored(1), .Exp = 7, .PaidSalary = !renewed.Day, .RaisedSalaryToday = !renewed.Day}));
  EXPECT_EQ(saves.LoadDisciple().DiscipleDatas.at(0).YouLiRemindTime,
            renewed.Day ? ExcelSystem::GetConstInt(ConstType::YouLiTime) : 0);
  EXPECT_EQ(saves.LoadProperty().Count(Kind::RiChangJiFen), renewed.Day ? 0 : 5);

  EXPECT_EQ(saves.SaveTaskWeeklyTaskBoxValue(0), !renewed.Week);
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::ZhouChangJiFen), renewed.Week ? 0 : 5);

  EXPECT_EQ(saves.LoadTask().BuyZhanLing, !renewed.Season);
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::ZhanLingJiFen), renewed.Season ? 0 : 5);

  // These hold whatever was renewed. The copper is a lower bound because one test adds a coin
  // before checking.
  EXPECT_EQ(others.FarmlandTime(2), "123");
  EXPECT_EQ(saves.LoadEvent().SpecialGuests.size(), 1u);
  EXPECT_GE(DataManager().GetPropertyNum(Kind::TongQian), 5);
}

TEST(Resets, AFirstStartFillsTheDayAndTheWeek) {
  TestRun run;
  EXPECT_EQ(SaveSystem().LoadOthers().ZhenYiShops.size(), 12u);
  EXPECT_FALSE(SaveSystem().LoadTask().WeeklyTasks.empty());
  EXPECT_TRUE(run.log.Has("每周刷新，从第-1周到0周"));
}

TEST(Resets, ALaterStartRenewsExactlyWhatIsDue) {
  // Days are counted from the first start. Day 6 renews the day alone, day 7 adds the week and day
  // 14 the season; a clock set back three days renews nothing.
  const std::pair<int, Renewed> cases[] = {{-3, {false, false, false}}, {0, {false, false, false}},
                                           {1, {true, false, false}},   {6, {true, false, false}},
                                           {7, {true, true, false}},    {13, {true, true, false}},
                                           {14, {true, true, true}},    {20, {true, true, true}}};
  for (const auto& [days, renewed] : cases) {
    SCOPED_TRACE(days);
    TestRun run;
    PlayADay();
    run.Restart(days * kDay);
    ExpectRenewed(renewed);
    // Whole weeks since the start: 13 / 7 gives 1, 20 / 7 gives 2, and -3 is raised to 0 first.
    EXPECT_EQ(SaveSystem().LoadTime().WeekNum, std::max(days, 0) / 7);
  }
}

TEST(Resets, PlayingThroughMidnightReachesTheLiveObjects) {
  TestRun run;
  PlayADay();
  RecordRoster roster(SaveSystem().LoadDisciple().DiscipleDatas);
  RecordRangers rangers;
  SeamRecorder seams;
  const DailyRefreshSystem ticker;

  run.Skip(14 * 3600 - 90);
  // The clock stands 90 seconds before midnight. With checks a minute apart, the first falls 30
  // seconds before it and the next 30 seconds after it, so 100 seconds still show the old day and
  // 125 the new one.
  run.Run(100);
  ExpectRenewed({false, false, false});  // the last check came half a minute before midnight
  run.Run(25);

  // Whatever is saved from memory next must not bring yesterday back.
  SaveSystem().SaveDiscipleData();
  SaveSystem().SaveRanger();
  DataManager().AddProperty(Kind::TongQian, 1);
  ExpectRenewed({true, false, false});
  EXPECT_THAT(seams.dots, testing::IsSupersetOf(
                              {RedPointTreeDetailType::RangerSalary, RedPointTreeDetailType::DailyTask}));
}

TEST(Resets, WithoutLiveObjectsTheirRecordsAreLeftAlone) {
  TestRun run;
  PlayADay();
  // With no live objects connected these saves have nothing to write from, and must not replace
  // the stored lists with empty ones.
  SaveSystem().SaveDiscipleData();
  SaveSystem().SaveRanger();
  ExpectRenewed({false, false, false});
}

}  // namespace
}  // namespace wuguan
