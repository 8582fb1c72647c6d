/*
 * Drives the save system's records through the calls the game makes, then checks what the loads
 * return and, through PeekJson, the text that the store holds. A loaded record is a copy: a test
 * changes it locally, and the change counts once a save call hands it back. The seam recorder
 * collects what the saves announce, such as dots, task events and departed guests. Tests move the
 * clock themselves with run.Skip, and many expected limits are read from the property tables, so
 * that they follow the tables' data.
 */
#include <gmock/gmock.h>

#include "frame/kit/TimerSystem.h"
#include "persistence/store/KXSaveGame.h"
#include "support/SavedGame.h"
#include "support/SeamRecorder.h"
#include "support/TestRun.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentPackage.h"
#include "tables/plot/PropertyGuide.h"
#include "tables/plot/PropertyMainPlot.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/shop/PropertyZhanLingLevel.h"
#include "tables/tasks/PropertyGuideTask.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertyWuGuanEvent.h"

namespace wuguan {
namespace {

using Dot = RedPointTreeDetailType;
using testing::ElementsAre;
using testing::IsEmpty;

// Members are built in the order declared and destroyed in reverse, so the run is there before the
// save system and the recorder and outlasts both.
class RecordsTest : public testing::Test {
 protected:
  // Brings in the special guest with that game, and returns its id.
  std::string Arrive(int gameType) {
    const auto& rows = PropertySpecialGuestManager::Load().Rows();
    // Takes the first row with that game; the table must have one.
    const auto row = std::ranges::find(rows, gameType, &PropertySpecialGuest::GetGameType);
    saves.EventNewSpecialGuest(*row);
    return row->ID();
  }

  TestRun run;
  SaveSystem saves;
  SeamRecorder seams;
};

TEST_F(RecordsTest, TheGuestCounterStopsAtSixtyAndStampsThatMoment) {
  for (int guest = 0; guest < 60; ++guest) saves.SaveOtherNormalGuestAdd();
  // The clock moves after the sixtieth guest, so a stamp renewed by the sixty-first would be 10
  // later than kStartTime.
  run.Skip(10);
  saves.SaveOtherNormalGuestAdd();
  EXPECT_EQ(saves.LoadOthers().NormalGuestNum, 60);
  EXPECT_EQ(saves.LoadOthers().AttractGuestRestTime, TestRun::kStartTime);
}

TEST_F(RecordsTest, EachWayOfBuyingHasItsOwnCounterAndOnlyTheFreeOneADot) {
  const OthersSave before = saves.LoadOthers();
  // Together these three ways take one from the ingot counter, leave the money counter alone and
  // raise no dot. Way 4 below is the free one.
  for (const int way : {0, 2, 5}) saves.SaveOthersZhenyiRefreshDeduct(way);
  EXPECT_THAT(seams.dots, IsEmpty());
  saves.SaveOthersLetterRefreshDeduct(4);
  EXPECT_THAT(seams.dots, ElementsAre(Dot::LetterFree));
  const OthersSave after = saves.LoadOthers();
  EXPECT_EQ(after.ZhenyiRefreshIngotBuyRemindTime, before.ZhenyiRefreshIngotBuyRemindTime - 1);
  EXPECT_EQ(after.ZhenyiRefreshMoneyBuyRemindTime, before.ZhenyiRefreshMoneyBuyRemindTime);
  EXPECT_EQ(after.LetterRefreshFreeRemindTime, before.LetterRefreshFreeRemindTime - 1);
}

TEST_F(RecordsTest, ALoadAfterASaveGivesWhatTheFileHoldsNotWhatWasSaved) {
  OthersSave record = saves.LoadOthers();
  // More digits than the file keeps, and bytes that are not UTF-8.
  record.AttractGuestRestTime = 1799056800.1234567;
  record.Farmland1Time = "1\xE6\x9D";
  saves.SaveOthers(record);
  OthersSave loaded = saves.LoadOthers();
  EXPECT_EQ(loaded.AttractGuestRestTime, 1799056800.12346);
  EXPECT_EQ(loaded.Farmland1Time, "1\uFFFD");

  record.AttractGuestRestTime = 1799056800.5;
  record.Farmland1Time = "1\uFFFD2";
  saves.SaveOthers(record);
  loaded = saves.LoadOthers();
  EXPECT_EQ(loaded.AttractGuestRestTime, 1799056800.5);
  EXPECT_EQ(loaded.Farmland1Time, "1\uFFFD2");
}

TEST_F(RecordsTest, AVatKeepsItsWineWhenOnlyTheTimeChanges) {
  saves.SaveOthersMakeWine(2, "100", "wine");
  // The empty time replaces "100", but the empty wine leaves "wine" in place. The text is checked
  // with the key spelled as it is saved, odd capital included.
  saves.SaveOthersMakeWine(2, "", "");
  EXPECT_THAT(*KXSaveGame::PeekJson("Others"),
              testing::HasSubstr(R"("MakeWine2Time":"","MakeWIne2WineID":"wine")"));
}

TEST_F(RecordsTest, FirstsHappenOnce) {
  EXPECT_TRUE(saves.SaveOtherFirstPlay());
  EXPECT_FALSE(saves.SaveOtherFirstPlay());

  EXPECT_TRUE(saves.SaveOtherLetters({1, 2}, "松"));
  EXPECT_FALSE(saves.SaveOtherLetters({1, 2}, "竹"));
  // The letters are a JSON text inside a text field, keyed by the pair of numbers. The second call
  // for the same pair did not replace the first letter.
  EXPECT_EQ(saves.LoadOthers().LetterDisciple, R"({"[1,2]":"\u677E"})");
  EXPECT_EQ(seams.events.size(), 2u);

  // The guide is finished one past its last step: with 10 steps, saving 10 returns false, and
  // saving 11 returns true and sets FinishGuide.
  const int steps = PropertyGuideManager::Load().Count();
  EXPECT_FALSE(saves.SaveOthersGuide(steps, true));
  EXPECT_TRUE(saves.SaveOthersGuide(steps + 1, false));
  EXPECT_TRUE(saves.LoadOthers().FinishGuide);

  saves.SaveCurrencyOpenJuBaoPeng();
  run.Skip(10);
  // Opening it again 10 later must not restart its time.
  saves.SaveCurrencyOpenJuBaoPeng();
  EXPECT_EQ(saves.LoadCurrency().JubaopengStartTime, TestRun::kStartTime);
}

TEST_F(RecordsTest, ShortListsArePaddedAndBadIndexesChangeNothing) {
  // The saved list holds one box and is filled up to four with false on loading.
  KXSaveGame::SaveJson("SaveData/Task", R"({"DailyTaskBoxes":[true],"WuGuanTask":[]})");
  KXSaveGame::SaveJson("SaveData/Event",
                       R"({"EventSpecialGuestDayTime":[0,2,1],"SpecialGuests":["nobody"]})");
  EXPECT_THAT(saves.LoadTask().DailyTaskBoxes, ElementsAre(true, false, false, false));
  // The saved record has no reward list at all, yet the last level can be claimed, so the missing
  // entries are made up before the index is used.
  EXPECT_TRUE(saves.SaveTaskZhanLingReward(PropertyZhanLingLevelManager::Load().Count() - 1).Free);
  // The counts 0, 2, 1 give the indexes 1 and 2, those with a count above zero. The result holds
  // positions, not the counts themselves.
  EXPECT_THAT(saves.EventGetvalidSpeicalGuest(), ElementsAre(1, 2));
  // An id that no guest has is dropped on loading.
  EXPECT_THAT(saves.LoadEvent().SpecialGuests, IsEmpty());

  const auto before = KXSaveGame::PeekJson("Task");
  // Index 0 is refused here, so the daily boxes are not numbered from zero. The check has to come
  // before the write, or the Task text compared below would differ.
  EXPECT_THROW(saves.SaveTaskDailyTaskBox(0), std::out_of_range);
  EXPECT_THROW(saves.SaveTaskWeeklyTaskBox(5), std::out_of_range);
  EXPECT_THROW(saves.SaveCurrencyFirstYuanBaoPayFalse(6), std::out_of_range);
  EXPECT_EQ(KXSaveGame::PeekJson("Task"), before);
}

TEST_F(RecordsTest, AStageTaskPaysOnceAndOnlyWhenFulfilled) {
  // This copies the list, so progress added to the tasks stays local until SaveTaskSaveWuGuanTask
  // stores it.
  std::vector<Task> tasks = *saves.LoadTask().WuGuanTask;
  const int id = tasks.back().Data.TaskSearchID;
  EXPECT_FALSE(saves.SaveTaskWuGuanTaskReward(id));
  for (Task& task : tasks) task.AddNum(1'000'000);
  saves.SaveTaskSaveWuGuanTask(tasks);
  EXPECT_TRUE(saves.SaveTaskWuGuanTaskReward(id));
  EXPECT_FALSE(saves.SaveTaskWuGuanTaskReward(id));
  // The claim went to the last task; the first one was fulfilled too but not claimed, and still
  // waits at Fulfil.
  EXPECT_EQ(saves.LoadTask().WuGuanTask->front().Data.TaskState, TaskState::Fulfil);
}

TEST_F(RecordsTest, AWeeklyTaskIsClaimedStepByStep) {
  // Claiming one of the first four steps puts the progress back to 0 with a further step to
  // fulfil; the fifth claim leaves the task at Got. Progress stops at the target however much is
  // added.
  for (int step = 0; step < 5; ++step) {
    std::vector<Task> tasks = saves.LoadTask().WeeklyTasks;
    EXPECT_EQ(tasks[0].Data.NowNum, 0);
    tasks[0].AddNum(1'000'000);
    EXPECT_EQ(tasks[0].Data.NowNum, tasks[0].Data.TargetNum);
    saves.SaveTaskSaveWeeklyTask(tasks);
    EXPECT_TRUE(saves.SaveTaskWeelyTaskReward(tasks[0].Data.TaskSearchID));
  }
  EXPECT_EQ(saves.LoadTask().WeeklyTasks[0].Data.TaskState, TaskState::Got);
}

TEST_F(RecordsTest, AnEventCountsOnlyWhereATaskOfItsKindIsOpen) {
  // The record names a stage but has no list of its tasks, which is different from an empty list.
  // Until the tasks are made, the answer is true for the stage side, even with detail -1.
  KXSaveGame::SaveJson("SaveData/Task", R"({"WuGuanTaskStage":1})");
  EXPECT_TRUE(saves.SaveTaskCounts(TaskType::NormalGuestTongQian, -1, false))
      << "the stage's tasks are still to be made";
  // Loading makes the stage's tasks in the copy, the next call adds the weekly ones, and SaveTask
  // stores both.
  TaskSave save = saves.LoadTask();
  saves.SaveTaskMakeWeeklyTasks(save);
  saves.SaveTask(save);
  // These refer into the lists in save, so save must not be changed while they are in use.
  const TaskData& stage = save.WuGuanTask->front().Data;
  const TaskData& weekly = save.WeeklyTasks.front().Data;
  const auto before = KXSaveGame::PeekJson("Task");
  EXPECT_TRUE(saves.SaveTaskCounts(stage.TaskType, stage.TastDetailType, false));
  EXPECT_TRUE(saves.SaveTaskCounts(weekly.TaskType, weekly.TastDetailType, true));
  // Once there are tasks, the detail has to match as well as the type: the weekly task's own
  // detail is accepted and -1 is not. The four calls only ask, so the record's text stays as it
  // was.
  EXPECT_FALSE(saves.SaveTaskCounts(weekly.TaskType, -1, true));
  EXPECT_EQ(KXSaveGame::PeekJson("Task"), before);
}

TEST_F(RecordsTest, TaskKindsMapToEvents) {
  EXPECT_EQ(Task::GetTaskType(1).Type, TaskType::NormalGuestTongQian);
  // Kind 5 is still BuySheShi, with detail 4, and kind 6 already belongs to another type. At the
  // upper end 33 has a type, while 34 gives Null rather than an error.
  EXPECT_EQ(Task::GetTaskType(5).Type, TaskType::BuySheShi);
  EXPECT_EQ(Task::GetTaskType(5).Detail, 4);
  EXPECT_EQ(Task::GetTaskType(6).Type, TaskType::NormalGuestExercise);
  EXPECT_EQ(Task::GetTaskType(33).Type, TaskType::TalentGet);
  EXPECT_EQ(Task::GetTaskType(34).Type, TaskType::Null);
}

TEST_F(RecordsTest, PastTheLastStageTheListIsEmptyAndNeverWritten) {
  for (int stage = 0; stage < PropertyGuideTaskManager::Load().MaxStage(); ++stage) {
    EXPECT_FALSE(saves.LoadTask().WuGuanTask->empty());
    saves.SaveTaskWuGuanTaskStageAdd();
  }
  // Any save would do here; this one makes the store write the record after the last stage. The
  // load gives an empty list, but the text must say null. EndsWith also relies on WuGuanTask being
  // the record's last field.
  saves.SaveTaskBuyZhanLing();
  EXPECT_TRUE(saves.LoadTask().WuGuanTask->empty());
  EXPECT_THAT(*KXSaveGame::PeekJson("Task"), testing::EndsWith(R"("WuGuanTask":null})"));
}

TEST_F(RecordsTest, ThePaidTrackPaysOnlyOnceBought) {
  // The claim's two halves are the free and the paid reward. The free half is spent by the first
  // claim, so after buying, the same level pays just the paid half, and a third claim pays
  // nothing.
  EXPECT_EQ(saves.SaveTaskZhanLingReward(0), (ZhanLingClaim{true, false}));
  saves.SaveTaskBuyZhanLing();
  EXPECT_EQ(saves.SaveTaskZhanLingReward(0), (ZhanLingClaim{false, true}));
  EXPECT_EQ(saves.SaveTaskZhanLingReward(0), (ZhanLingClaim{false, false}));
}

TEST_F(RecordsTest, AFinishedGameEndsItsGuestsVisit) {
  const std::string guest = Arrive(1);
  saves.EventSpecialGuestFirst();
  // The second call for the same guest raises no further event.
  saves.EventSpecialGuestFirst();
  EXPECT_THAT(seams.events, ElementsAre(TaskType::SpecialGuest));
  // A result of 99 leaves the guest there, and 100 completes the game and ends the visit.
  saves.EventOne(99);
  EXPECT_THAT(saves.LoadEvent().SpecialGuests, ElementsAre(guest));
  saves.EventOne(100);
  EXPECT_THAT(saves.LoadEvent().SpecialGuests, IsEmpty());

  Arrive(3);
  saves.EventSpecialGuestFirst();
  // EventThreeRemove returns true while the game goes on and false once it is over, so the loop
  // plays it to its end.
  while (saves.EventThreeRemove()) {
  }
  EXPECT_THAT(saves.LoadEvent().SpecialGuests, IsEmpty());
  EXPECT_THAT(seams.departedGuests, ElementsAre(guest)) << "the wheel's screen sends its guest off itself";
}

TEST_F(RecordsTest, AGameWhoseGuestHasLeftEndsNobodyElse) {
  const PropertySpecialGuest& prankster = *PropertySpecialGuestManager::Load().Find(EventSave::kShiXiaoChou);
  saves.EventNewSpecialGuest(prankster);
  saves.EventSpecialGuestFirst();
  int pranks = 0;
  while (saves.EventShiXiaoChou()) ++pranks;
  // The pranks that succeed number exactly the row's duration, after which his visit is over.
  EXPECT_EQ(pranks, prankster.GetDuaration());

  const auto finishEveryGame = [&] {
    saves.EventOne(100);
    saves.EventTwo(0);
    while (saves.EventThreeRemove()) {
    }
    saves.EventEndVisit(prankster.ID());
  };
  // With no guest there, finishing any game must do nothing; the count of departures at the end
  // would show a second one.
  finishEveryGame();
  // The newcomer has the same id as the one who left, but EventSpecialGuestFirst has not been
  // called for him. Even EventEndVisit with that id must leave the record's text unchanged.
  saves.EventNewSpecialGuest(prankster);
  const auto withNewcomer = KXSaveGame::PeekJson("Event");
  finishEveryGame();
  EXPECT_EQ(KXSaveGame::PeekJson("Event"), withNewcomer);
  EXPECT_EQ(seams.departedGuests.size(), 1u);
}

TEST_F(RecordsTest, AChallengeKeepsItsRewardsAndOpponentsUntilItIsFought) {
  const PropertyWuGuanEvent& row = *PropertyWuGuanEventManager::Load().At(0);
  saves.EventNewWuGuanEvent(row);
  // Both challenges come from one row, with the clock moved on in between. The steps below must
  // still tell them apart: the opponents go to the second, and the removal takes the first.
  run.Skip(60);
  saves.EventNewWuGuanEvent(row);
  EXPECT_EQ(saves.LoadEvent().EventWuGuanEventDayTime[0], row.GetDailyLimit() - 2);

  WuGuanEvent second = saves.LoadEvent().WuGuanEvents.at(1);
  // The rewards are drawn when the challenge is made and kept in the record, as many as the row's
  // bonus count.
  EXPECT_EQ(std::ssize(second.Rewards), row.GetBonusCount());
  second.Enemies.emplace_back().SetName("对手");
  saves.EventNewWuGuanEventInputEnemies(second);
  saves.EventRemoveWuGuanEvent(saves.LoadEvent().WuGuanEvents.at(0));
  EXPECT_THAT(saves.LoadEvent().WuGuanEvents,
              ElementsAre(testing::Field(&WuGuanEvent::Enemies, second.Enemies)));
}

TEST_F(RecordsTest, FormationsArePaddedAndCloseRanks) {
  EXPECT_EQ(std::ssize(saves.DiscipleGetEmbattle()), PropertyHonorLevelManager::Load().GetZhenPosition(0));
  // Removing "a" moves the rest up one place but keeps the gap: a, gap, b, c, d, e becomes gap, b,
  // c, d, e, with the gap written as null. Formation 3 loses "a" by the same call.
  saves.SaveDiscipleEmbattle(1, {"a", "", "b", "c", "d", "e"});
  saves.SaveDiscipleEmbattle(3, {"b", "a"});
  saves.SaveDiscipleRemoveEmbattleDisciple("a");
  EXPECT_THAT(
      *KXSaveGame::PeekJson("Disciple"),
      testing::HasSubstr(R"("Embattles1":[null,"b","c","d","e"],"Embattles2":[],"Embattles3":["b"])"));
  // No formation has the number 9, so the first one is returned, its gap read back as an empty
  // text.
  saves.SaveDiscipleEmbattleIndex(9);
  EXPECT_THAT(saves.DiscipleGetEmbattle(), ElementsAre("", "b", "c", "d", "e"));
}

TEST_F(RecordsTest, TraineesAndLettersHaveTheirLimits) {
  int trainees = 0;
  while (saves.AddFirstDiscipleTransNum(1)) ++trainees;
  EXPECT_EQ(trainees, PropertyHonorLevelManager::Load().GetDiscipleNum(1, 0));
  // Asking for one trainee more than there are is refused; the exact number is accepted and raises
  // SecondDiscipleNum to 1.
  EXPECT_FALSE(saves.DiscipleTrans(1, trainees + 1));
  EXPECT_TRUE(saves.DiscipleTrans(1, trainees));
  EXPECT_EQ(saves.LoadDisciple().SecondDiscipleNum, 1);
  EXPECT_THAT(seams.events, ElementsAre(TaskType::Disciple2));

  // With no disciples there is nobody to write, so no letter is added. With one disciple, four
  // attempts leave three letters, which is the limit.
  saves.SaveDiscipleAddLetter();
  EXPECT_THAT(saves.LoadDisciple().Letters, IsEmpty());
  StoreDisciples({SampleDisciple("a")});
  for (int i = 0; i < 4; ++i) saves.SaveDiscipleAddLetter();
  // An assertion that stops the test, since the next line takes the first letter.
  ASSERT_EQ(saves.LoadDisciple().Letters.size(), 3u);
  saves.SaveDiscipleRemoveLetter(saves.LoadDisciple().Letters[0]);
  EXPECT_TRUE(saves.SaveDiscipleLetterHasEmptyPosition());
}

TEST_F(RecordsTest, ASuitRaisesWhatItsPiecesAdd) {
  DiscipleData disciple = SampleDisciple("a");
  const int bare = disciple.GetWai();
  const PropertyEquipmentPackage& suit = *PropertyEquipmentPackageManager::Load().At(0);
  // Two of the suit's three pieces are worn, and the third place is empty. The second piece adds
  // no Wai, so the weapon accounts for the whole gain.
  disciple.Equipments = {{{suit.WuID(), 3}, {suit.YiID()}, {}}};
  const int weapon = disciple.Equipments[0].GetWai();
  EXPECT_GT(weapon, disciple.Equipments[0].GetEquipment()->GetWai());
  EXPECT_EQ(disciple.GetWai(), bare + weapon);
  disciple.Equipments[2] = {suit.XieID()};
  // This compares addresses, so GetSuit has to return the table's own row and not a copy.
  EXPECT_EQ(disciple.GetSuit(), &suit);
  // The suit raises what the pieces add, not the disciple's bare value: a weapon worth 50 with a
  // bonus of 20 gives 60. The tolerance of 1 allows for rounding.
  EXPECT_NEAR(disciple.GetWai() - bare, weapon * (100 + suit.GetWaiBai()) / 100, 1);

  disciple.WaiPinZhiID = disciple.QingPinZhiID = Stored(4);
  EXPECT_EQ(disciple.GetPinZhiString(), "双甲");
}

TEST_F(RecordsTest, TheLadderMirrorsTheStrongestAndKeepsThemForTheDay) {
  // This empty ladder must not be kept for the day, or the disciples stored below would never show
  // up in it.
  EXPECT_THAT(saves.LoadFuBen().DailyChallengeEnemies, IsEmpty());
  const DiscipleData weak = SampleDisciple("a", 1);
  const DiscipleData strong = SampleDisciple("b", 20);
  DiscipleData equal = SampleDisciple("c", 20);
  // Tells this disciple from the equally strong one, so the first place below shows which of them
  // wins the tie.
  equal.XingID = Stored(2);
  StoreDisciples({weak, strong, equal});

  const std::vector<PropertyEnemy> enemies = saves.LoadFuBen().DailyChallengeEnemies;
  std::vector<int> powers;
  for (const PropertyEnemy& enemy : enemies) powers.push_back(enemy.GetPower());
  // Three disciples fill five places: the two strongest come first, and the weakest is repeated
  // for the places left over.
  EXPECT_THAT(powers, ElementsAre(strong.GetPower(), strong.GetPower(), weak.GetPower(), weak.GetPower(),
                                  weak.GetPower()));
  EXPECT_EQ(enemies[0].GetWuXing(), 2);
  EXPECT_EQ(enemies[0].PinZhi(), "三丁");

  // A much stronger disciple on the same day leaves the ladder as it was first drawn up.
  StoreDisciples({SampleDisciple("d", 40)});
  EXPECT_EQ(saves.LoadFuBen().DailyChallengeEnemies, enemies);
}

TEST_F(RecordsTest, ThePlotReportsEveryLevelOnceAndStopsAtItsEnd) {
  std::vector<int> levels;
  for (const PropertyMainPlot& row : PropertyMainPlotManager::Load().Rows()) {
    // A row with a fight takes two updates, the first setting WuGuanEnemyLeverAfter and the second
    // moving on; other rows take one.
    if (row.Fight()) saves.SaveFuBenWuGuanEnemyLeverUpdate();
    EXPECT_EQ(saves.LoadFuBen().WuGuanEnemyLeverAfter, row.Fight());
    saves.SaveFuBenWuGuanEnemyLeverUpdate();
    levels.push_back(row.GetID());
  }
  // One update too many must neither report a level nor move past the last id plus one.
  saves.SaveFuBenWuGuanEnemyLeverUpdate();
  EXPECT_EQ(seams.plotLevelsLeft, levels);
  EXPECT_EQ(saves.LoadFuBen().WuGuanEnemyLever, levels.back() + 1);
}

TEST_F(RecordsTest, IdleMiningCreditsEachRollOnceUpToTheLimit) {
  saves.ResetHangUpMine();
  // A roll falls due every 600, and loading the record is what credits it: nothing at 599, the
  // first at 600.
  run.Skip(599);
  EXPECT_THAT(saves.LoadMine().HangUpMines, IsEmpty());
  run.Skip(1);
  const auto haul = saves.LoadMine().HangUpMines;
  EXPECT_FALSE(haul.empty());
  // At 1199 the second roll is still one short, and this load must not credit the first again.
  run.Skip(599);
  EXPECT_EQ(saves.LoadMine().HangUpMines, haul);
  // Ten days would earn far more than allowed, so the count stops at the table's time divided by
  // 10; a time of 480 would allow 48 rolls.
  run.Skip(10 * kDay);
  EXPECT_EQ(saves.LoadMine().HangUpAddTime,
            PropertyHonorLevelManager::Load().GetHonorLevel(0).GetCaiKuangTime() / 10);

  saves.ResetHangUpMine();
  // The clock now stands before the moment of the reset, and the negative span must credit
  // nothing.
  TimerSystem::Intance().SetTime(TestRun::kStartTime);
  EXPECT_THAT(saves.LoadMine().HangUpMines, IsEmpty());
}

TEST_F(RecordsTest, OnlyAWaitingCastCanBeDeleted) {
  for (const char* id : {"sword", "robe", "sword"}) saves.MineCastEquipment(id);
  // The first entry is a sword but is not waiting, so it is refused. Index 1 holds the robe, so
  // the id does not match; index 2 fits, and after its removal is past the end.
  EXPECT_FALSE(saves.MineCastRemoveEquipment(0, "sword"));
  EXPECT_FALSE(saves.MineCastRemoveEquipment(1, "sword"));
  EXPECT_TRUE(saves.MineCastRemoveEquipment(2, "sword"));
  EXPECT_FALSE(saves.MineCastRemoveEquipment(2, "sword"));
  EXPECT_THAT(saves.LoadMine().CastList, ElementsAre("sword", "robe"));
}

TEST_F(RecordsTest, UpdatingOneRangerLeavesTheOtherEntriesAsTheyAre) {
  // The entries are JSON texts of their own inside the list, and one that cannot be read as a
  // ranger must survive the updates.
  saves.SaveRanger(RangerSave{{"not a ranger", R"({"ID":"a"})", R"({"ID":"b"})"}});
  const RangerData ranger{.ID = "b", .QuestionID = "\"问\""};
  saves.SaveRanger(ranger);
  // No entry has this id, so nothing is added and the list stays at three.
  saves.SaveRanger(RangerData{.ID = "stranger"});
  EXPECT_THAT(saves.LoadRanger().RangerDatas, ElementsAre("not a ranger", R"({"ID":"a"})", testing::_));
  // The third entry is checked as a ranger rather than as text; the quotes in its QuestionID must
  // come through two layers of escaping.
  EXPECT_EQ(saves.LoadRanger().Rangers().back(), ranger);
}

}  // namespace
}  // namespace wuguan
