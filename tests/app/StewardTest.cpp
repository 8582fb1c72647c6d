// A new save, earned by touch alone: its first day, and the whole game.
#include "playtest/Steward.h"

#include <gtest/gtest.h>

#include <iostream>
#include <ranges>
#include <set>

#include "combat/ladder/DailyLadder.h"
#include "disciples/master/ZhangMenRules.h"
#include "disciples/master/ZhangMenSystem.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "playtest/DotAudit.h"
#include "progress/plot/MainPlot.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/insight/PropertyZhenYiShop.h"
#include "tables/ladder/PropertyQiecuoLevel.h"
#include "tables/reputation/PropertyFunctionUnlock.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/tasks/PropertyGuideTask.h"

namespace wuguan {
namespace {

TEST(Steward, TheFirstDayBringsCoinsWithinTwoMinutesADiscipleAndAWonFight) {
  Playtest play{{.tutorial = true}};
  Steward steward(play);
  SCOPED_TRACE(steward.PlayDay());
  play.Enter();
  EXPECT_LT(steward.SecondsToFirstCoins().value(), 120);
  EXPECT_FALSE(DataManager().GetDisciple().empty());
  EXPECT_GE(SaveSystem().LoadTask().WuGuanTaskStage, 4);
  EXPECT_GE(SaveSystem().LoadFuBen().WuGuanEnemyLever, 3);
}

int ReputationLevel() {
  return PropertyHonorLevelManager::Load().GetHonorLevel(DataManager().GetReputation()).GetID();
}

// The reputation level at which the last of the functions opens.
int LevelOfAllFunctions() {
  int level = 0;
  for (int place = 0; const PropertyFunctionUnlock* row = PropertyFunctionUnlockManager::Load().At(place);
       ++place)
    level = std::max(level, row->GetHonorLevel());
  return level;
}

int LastStage() {
  int stage = 0;
  for (int place = 0; const PropertyGuideTask* row = PropertyGuideTaskManager::Load().At(place); ++place)
    stage = std::max(stage, row->GetPharse());
  return stage;
}

// What the saves show of the features that no stage asks for by name.
struct Traces {
  bool fullyDressed = false, skillRaised = false, realmReached = false, insightRead = false;
  bool passClaimed = false, digger = false, talentsWorn = false, mostManuals = false;
};

Traces ReadTraces() {
  Traces traces;
  for (const Disciple* disciple : DataManager().GetDisciple()) {
    const auto worn = disciple->GetEquipment();
    traces.fullyDressed |=
        std::ranges::count_if(worn, [](const auto& slot) { return !slot.second.Empty(); }) >= 3;
    for (const auto& skill : disciple->GetData().Skills)
      traces.skillRaised |= !skill.Empty() && skill.Level > 1;
    traces.realmReached |= disciple->Realm() > 0;
    const DiscipleData& record = disciple->GetData();
    for (const Encoded& gained : {record.WaiZhenyi, record.NeiZhenyi, record.QingZhenyi})
      traces.insightRead |= DataEncryptManager::StringToIntDecoder(gained) > 0;
  }
  const TaskSave tasks = SaveSystem().LoadTask();
  traces.passClaimed = std::ranges::count(tasks.ZhanLingReward1, true) > 0;
  traces.digger = RangerSystem::Instance().GetRanger(static_cast<int>(RangerId::HuZhenHai)) != nullptr;
  const std::vector<const PropertyTalent*> worn = ZhangMenSystem().GetTalents();
  traces.talentsWorn = std::count(worn.begin(), worn.begin() + ZhangMenRules::OpenSlots(), nullptr) == 0;
  // Far more than the list's first screen shows.
  traces.mostManuals =
      4 * std::ssize(DataManager().GetAllKongfu()) >= 3 * PropertyKungfuManager::Load().Count();
  return traces;
}

// What the last visit of a day leaves in the saves, before the night's resets.
struct Evening {
  int stage = 0, plot = 0, reputationLevel = 0, copper = 0, ladder = 0, ladderLosses = 0, owned = 0;
  bool plotDone = false;
  std::set<std::string> openTasks;  // the stage's, by row
};

Evening ReadEvening(const Steward& steward) {
  Evening evening{
      .stage = SaveSystem().LoadTask().WuGuanTaskStage,
      .plot = SaveSystem().LoadFuBen().WuGuanEnemyLever,
      .reputationLevel = ReputationLevel(),
      .copper = DataManager().GetPropertyNum(PropertyPropertyType::TongQian),
      .ladder = DailyLadder::Level(),
      .ladderLosses = steward.MostLadderLossesInARow(),
      .owned = static_cast<int>(DataManager().GetBuildingStr().size() + DataManager().GetAllKongfu().size() +
                                DataManager().GetRangers().size()),
      .plotDone = !MainPlot::CurrentLevel()};
  const TaskSave tasks = SaveSystem().LoadTask();
  for (const Task& task : *tasks.WuGuanTask) {
    if (task.Data.NowNum < task.Data.TargetNum) evening.openTasks.insert(task.Data.ExcelID);
  }
  return evening;
}

int DearestCard() {
  int dearest = 0;
  for (int place = 0; const PropertyZhenYiShop* row = PropertyZhenYiShopManager::Load().At(place); ++place)
    dearest = std::max(dearest, row->GetCost());
  return dearest;
}

// Something was bought, hired, opened or won since the evening before.
bool SomethingNew(const Evening& before, const Evening& after) {
  return after.owned > before.owned || after.reputationLevel > before.reputationLevel ||
         after.stage > before.stage || after.plot > before.plot;
}

// Ten minutes three times a day for two months, from the title screen. Takes minutes: ctest runs it by
// itself, under a label of its own.
TEST(Steward, DISABLED_PlaysTheWholeGameWithinThePace) {
  constexpr int kDays = 60, kFirstDayOfTheEnd = 20, kLastDayOfTheEnd = 45, kDayOfAllFunctions = 7;
  // A stage task may stay open over this many evenings, and the plot stand still for this many days.
  constexpr int kEveningsATaskMayHold = 2, kDaysThePlotMayRest = 1;
  constexpr int kCardsOfCopperHeld = 3;
  constexpr double kSecondsForTheDots = 5;
  // From the second week the ladder's top falls on some days and not on others, and no level of it holds
  // the climb for more than a handful of straight losses.
  constexpr int kFirstDayOnTheLastPage = 10, kMostLossesInARow = 8;
  constexpr double kFewestDaysOfAClear = 0.1, kMostDaysOfAClear = 0.5;
  Playtest play{{.tutorial = true}};
  Steward steward(play);
  std::vector<Evening> evenings(1);
  std::string diary;
  for (int day = 1; day <= kDays; ++day) {
    const std::string line =
        fmt::format("day {}: {}\n", day, steward.PlayDay([&] { evenings.push_back(ReadEvening(steward)); }));
    std::cout << line << std::flush;
    diary += line;
  }
  SCOPED_TRACE(diary);
  const auto firstDay = [&evenings](auto reached) -> std::optional<int> {
    for (int day = 1; day < std::ssize(evenings); ++day) {
      if (reached(evenings[day])) return day;
    }
    return std::nullopt;
  };
  const auto allFunctions =
      firstDay([](const Evening& e) { return e.reputationLevel >= LevelOfAllFunctions(); });
  const auto lastStage = firstDay([](const Evening& e) { return e.stage > LastStage(); });
  const auto lastPlot = firstDay([](const Evening& e) { return e.plotDone; });
  ASSERT_TRUE(allFunctions && lastStage && lastPlot);
  EXPECT_LE(*allFunctions, kDayOfAllFunctions);
  EXPECT_GE(*lastPlot, kFirstDayOfTheEnd);
  EXPECT_LE(*lastPlot, kLastDayOfTheEnd);

  for (int day = 2; day <= *lastPlot; ++day) {
    EXPECT_TRUE(SomethingNew(evenings[day - 1], evenings[day])) << "nothing new on day " << day;
    const int rested = day - kDaysThePlotMayRest - 1;
    if (rested >= 1) {
      EXPECT_GT(evenings[day].plot, evenings[rested].plot) << "the plot stood still to day " << day;
    }
  }
  // The day's tokens carry the climb onto the ladder's last page every day, and its top takes days.
  const int levels = PropertyQiecuoLevelManager::Load().Count();
  int cleared = 0;
  for (int day = kFirstDayOnTheLastPage; day < std::ssize(evenings); ++day) {
    EXPECT_GT(evenings[day].ladder, levels - DailyLadder::kLevelsPerPage)
        << "the ladder stopped short on day " << day;
    EXPECT_LE(evenings[day].ladderLosses, kMostLossesInARow)
        << "a ladder level held the climb on day " << day;
    cleared += evenings[day].ladder > levels;
  }
  const double days = std::ssize(evenings) - kFirstDayOnTheLastPage;
  EXPECT_GE(cleared, kFewestDaysOfAClear * days) << "the ladder's top fell on " << cleared << " days";
  EXPECT_LE(cleared, kMostDaysOfAClear * days) << "the ladder's top fell on " << cleared << " days";
  // The stall always has cards on sale, so that copper has somewhere to go once the hall is built.
  for (int day = 1; day < std::ssize(evenings); ++day)
    EXPECT_LE(evenings[day].copper, kCardsOfCopperHeld * DearestCard()) << "copper piled up by day " << day;
  for (int day = kEveningsATaskMayHold + 1; day < std::ssize(evenings); ++day) {
    for (const std::string& task : evenings[day].openTasks) {
      const bool held =
          std::ranges::all_of(std::views::iota(day - kEveningsATaskMayHold, day),
                              [&](int earlier) { return evenings[earlier].openTasks.contains(task); });
      EXPECT_FALSE(held) << "stage task " << task << " open on the evenings of days "
                         << day - kEveningsATaskMayHold << " to " << day;
    }
  }

  play.Enter();
  const Traces traces = ReadTraces();
  EXPECT_TRUE(traces.fullyDressed);
  EXPECT_TRUE(traces.skillRaised);
  EXPECT_TRUE(traces.realmReached);
  EXPECT_TRUE(traces.insightRead);
  EXPECT_TRUE(traces.passClaimed);
  EXPECT_TRUE(traces.digger);
  EXPECT_TRUE(traces.talentsWorn);
  EXPECT_TRUE(traces.mostManuals);
  // On the day-60 hall every lit dot leads to something to do, and nothing to do is left dark.
  play.Wait(kSecondsForTheDots);
  for (const DotOffence& offence : AuditDots()) ADD_FAILURE() << offence.Describe();
}

}  // namespace
}  // namespace wuguan
