/*
 * Tests the rules a ranger lives by: hiring, uses and rest, the daily salary, raises, intimacy,
 * gifts and stories. Most tests hire one ranger for free, move the clock through TestRun and
 * compare the live object with the row in the save. The fixture looks the ranger up afresh on
 * every call, so no reference has to be kept across a restart.
 */
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "hall/rangers/RangerFriendship.h"
#include "support/SeamRecorder.h"
#include "support/TestRanger.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/rangers/PropertyGift.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeQuestion.h"

namespace wuguan {
namespace {

using enum PropertyPropertyType;
using testing::AllOf;
using testing::Contains;

constexpr RangerId kSweeper = RangerId::WuHeng;

class Rangers : public testing::Test {
 protected:
  static IRanger& Sweeper() { return *RangerSystem::Instance().GetRanger(kSweeper); }
  // Reads the first saved row, which is the right one as long as the sweeper is the first ranger
  // hired; with nobody hired, at(0) throws.
  static RangerData Saved() { return SaveSystem().LoadRanger().Rangers().at(0); }
  static int Owned(PropertyPropertyType kind) { return DataManager().GetPropertyNum(kind); }

  TestRun run;
};

TEST_F(Rangers, HiringNeedsReputationAndCopperAndHappensOnce) {
  const PropertyXiaKe& row = *PropertyXiaKeManager::Load().Find(static_cast<int>(kSweeper));
  RangerSystem& roster = RangerSystem::Instance();
  // Reputation is exactly enough and copper is one short, so copper alone causes the refusal.
  DataManager().AddProperty(TongQian, row.GetUnlockCost() - 1);
  DataManager().AddReputation(row.GetUnlockHonor());
  EXPECT_FALSE(roster.Hire(row));

  DataManager().AddProperty(TongQian, 10'000'000);
  EXPECT_FALSE(roster.Hire(*PropertyXiaKeManager::Load().Find(static_cast<int>(RangerId::LiuQingXu))));
  EXPECT_TRUE(roster.Hire(row));
  EXPECT_FALSE(roster.Hire(row));
  // Cost - 1 + 10,000,000 - cost: one price has been paid, and neither refused hiring took
  // anything.
  EXPECT_EQ(Owned(TongQian), 9'999'999);
  EXPECT_TRUE(Sweeper().OnWorking());
  EXPECT_EQ(Saved().StartType2RemindTime, row.GetDuaration());
  EXPECT_EQ(roster.AddRanger(Stored(9)), nullptr);
}

TEST_F(Rangers, TheLastUseBeginsARestThatOutlastsARestartAndEndsInSavedUses) {
  const int uses = HireForFree(kSweeper).GetSkillNum();
  const float rest = Sweeper().RangerRestTime();
  // Asking for more uses than are left is refused as a whole; all of them can still be spent
  // below.
  EXPECT_FALSE(Sweeper().UseSkill(uses + 1));
  // Separates the hiring from the last use. A rest counted from the hiring would end 100 seconds
  // too early and fail the check after the restart.
  run.Skip(100);
  EXPECT_TRUE(Sweeper().UseSkill(uses));
  EXPECT_FALSE(RangerSystem::Instance().Spend(kSweeper));
  run.Run(1.1);
  EXPECT_FALSE(Sweeper().OnWorking());

  // About rest - 9 seconds have passed after this. Five more leave the ranger resting at rest - 4,
  // and another six bring it past the end.
  run.Restart(rest - 10);
  EXPECT_TRUE(Sweeper().UseSkill(0)) << "and it must not start the rest again";
  run.Run(5);
  EXPECT_FALSE(Sweeper().OnWorking());
  run.Run(6);
  EXPECT_TRUE(Sweeper().OnWorking());
  EXPECT_EQ(Saved().StartType2RemindTime, uses);
}

TEST_F(Rangers, OnANewDayARangerRestsUntilPaidEvenAfterALevelUp) {
  HireForFree(kSweeper);
  run.Restart(kDay);
  EXPECT_FALSE(Sweeper().OnWorking());
  EXPECT_TRUE(Saved().RaisedSalaryToday);
  // The level-up comes while the salary is still unpaid and must not put the ranger back to work.
  Sweeper().AddExp(100);
  run.Run(2);
  EXPECT_FALSE(Sweeper().OnWorking());
  EXPECT_FALSE(Sweeper().Pay());

  // Covers two salaries, so the second Pay could charge again. It reports success but must take
  // nothing.
  DataManager().AddProperty(TongQian, 2 * Sweeper().GetSalary(false));
  EXPECT_TRUE(Sweeper().Pay());
  EXPECT_TRUE(Sweeper().Pay());
  EXPECT_EQ(Owned(TongQian), Sweeper().GetSalary(false));
  EXPECT_TRUE(Sweeper().OnWorking());
  // The uses handed out on payment are those of the level reached meanwhile.
  EXPECT_EQ(Sweeper().GetSkillNum(), Sweeper().WorkTimeAt(3));
}

TEST_F(Rangers, RaisesStopAtTheirLimit) {
  RangerData unpaid = HireForFree(kSweeper).Data();
  unpaid.PaidSalary = unpaid.RaisedSalaryToday = false;
  // A raise adds a tenth, rounded down by the integer division.
  EXPECT_EQ(Sweeper().GetSalary(true), Sweeper().GetSalary(false) * 11 / 10);
  for (int day = 0; day < 120; ++day) {
    LiveRangers::TakeUpDailyReset({unpaid});
    // The raise reached each day is carried into the next reset, while the other fields stay as
    // they were, so every day looks unpaid. 120 days are meant to run into the limit.
    unpaid.RaiseSalary = Saved().RaiseSalary;
  }
  EXPECT_EQ(unpaid.RaiseSalary, ExcelSystem::GetConstInt(ConstType::RaiseSalaryUpper));
}

TEST_F(Rangers, AtTopIntimacyTheNextRaiseChanceIsTheTopRows) {
  const PropertyIntamacy& top = PropertyIntamacyManager::Load().Rows().back();
  HireForFree(kSweeper).AddExp(top.GetExp());
  EXPECT_EQ(Sweeper().GetLevel(), top.GetID());
  // There is no row above the top one to look ahead to, so the top row has to answer for the next
  // raise too.
  EXPECT_EQ(Sweeper().GetRaiseSalaryPro(true), top.GetDayCostUp());
}

TEST_F(Rangers, GiftsAndTalksCostTheirItemsAndOpenAStoryThatPaysOnce) {
  SeamRecorder told;
  const RangerFriendship friendship(HireForFree(kSweeper));
  const PropertyGift& gift = *friendship.Gifts().at(0);
  // Fetched before the answer is given, because answering clears the question from the save.
  const PropertyXiakeQuestion* question = Sweeper().GetXiakeQuestion();
  EXPECT_FALSE(friendship.Give(gift));
  EXPECT_FALSE(friendship.Answer(1));
  EXPECT_FALSE(friendship.Claim(1));
  EXPECT_EQ(Saved().QuestionID, question->ID());

  DataManager().AddProperty(gift.ID(), 1);
  DataManager().AddProperty(TanXinTie, 1);
  EXPECT_TRUE(friendship.Give(gift));
  EXPECT_TRUE(friendship.Answer(1));
  // Answers count from 0, so answer 1 earns the experience of choice B on top of the gift's.
  EXPECT_EQ(Saved().Exp, gift.GetGetExp() + question->GetChoiceBAdd());
  EXPECT_EQ(Saved().QuestionID, "");
  EXPECT_THAT(told.events, AllOf(Contains(TaskType::RangerGift), Contains(TaskType::RangerTalk)));

  EXPECT_TRUE(friendship.Claim(1));
  // A story pays once, so the ingots below equal a single reward.
  EXPECT_FALSE(friendship.Claim(1));
  EXPECT_EQ(Owned(YuanBao), RangerFriendship::kStoryIngots);
}

}  // namespace
}  // namespace wuguan
