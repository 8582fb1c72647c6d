// A new save, earned by touch alone: its first day, and the whole game.
#include "playtest/Steward.h"

#include <gtest/gtest.h>

#include <iostream>

#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "progress/plot/MainPlot.h"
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
  bool passClaimed = false, digger = false;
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
  return traces;
}

// Ten minutes three times a day, from the title screen to the last plot level. Takes minutes: ctest runs it
// by itself, under a label of its own.
TEST(Steward, DISABLED_PlaysTheWholeGameWithinThePace) {
  constexpr int kMostDays = 45, kFirstDayOfTheEnd = 20, kDayOfAllFunctions = 7;
  Playtest play{{.tutorial = true}};
  Steward steward(play);
  std::optional<int> allFunctions, lastStage, lastPlot;
  std::string diary;
  for (int day = 1; day <= kMostDays && !(lastPlot && lastStage); ++day) {
    const std::string line = fmt::format("day {}: {}\n", day, steward.PlayDay());
    std::cout << line << std::flush;
    diary += line;
    if (!allFunctions && ReputationLevel() >= LevelOfAllFunctions()) allFunctions = day;
    if (!lastStage && SaveSystem().LoadTask().WuGuanTaskStage > LastStage()) lastStage = day;
    if (!lastPlot && !MainPlot::CurrentLevel()) lastPlot = day;
  }
  SCOPED_TRACE(diary);
  ASSERT_TRUE(allFunctions && lastStage && lastPlot);
  EXPECT_LE(*allFunctions, kDayOfAllFunctions);
  EXPECT_GE(*lastPlot, kFirstDayOfTheEnd);
  EXPECT_LE(*lastPlot, kMostDays);

  play.Enter();
  const Traces traces = ReadTraces();
  EXPECT_TRUE(traces.fullyDressed);
  EXPECT_TRUE(traces.skillRaised);
  EXPECT_TRUE(traces.realmReached);
  EXPECT_TRUE(traces.insightRead);
  EXPECT_TRUE(traces.passClaimed);
  EXPECT_TRUE(traces.digger);
}

}  // namespace
}  // namespace wuguan
