/*
 * Fills prayer slots, lets them run out and blesses the disciples in them. Adverts open slots for
 * a limited time, and wine is needed before a prayer does anything.
 */
#include "disciples/prayer/Prayer.h"

#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "support/SeamRecorder.h"
#include "support/TestDisciple.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using enum LunvaleNiangPositionState;

class Praying : public testing::Test {
 protected:
  Praying() {
    for (int i = 0; i < Prayer::kSlots; ++i) AddTestDisciple();
  }
  // UnLock is static and does not touch this object, so the times have to be read again before the
  // new slot shows.
  void WatchAdvert() {
    Prayer::UnLock();
    prayer.ReadTimes();
  }
  auto States() const { return std::vector{prayer.StateOf(0), prayer.StateOf(1), prayer.StateOf(2)}; }

  TestRun run;
  Prayer prayer;
};

TEST_F(Praying, AdvertsOpenTheSlotsInTurnAndAnExpiredSlotDropsItsDisciple) {
  const int valid = ExcelSystem::GetConstInt(ConstType::LunvaleNiangValidTime);
  EXPECT_EQ(States(), (std::vector{Plus, AdPlus, AdPlus}));
  WatchAdvert();
  run.Skip(valid / 2);
  WatchAdvert();
  prayer.AutoChoice();
  EXPECT_EQ(States(), (std::vector{Exist, Exist, Exist}));

  // The first advert's slot is now just past its time, while the second, opened half a period
  // later, still has about half left. The disciple in the expired slot becomes a candidate again.
  run.Skip(valid / 2 + 2);
  EXPECT_EQ(States(), (std::vector{Exist, AdPlus, Exist}));
  EXPECT_EQ(prayer.Candidates().size(), 1u);
  WatchAdvert();
  EXPECT_EQ(States(), (std::vector{Exist, Plus, Exist}));
}

TEST_F(Praying, TheAutomaticChoiceNeverPlacesADiscipleTwice) {
  WatchAdvert();
  WatchAdvert();
  // With the second candidate already placed, the automatic choice has to use exactly the two who
  // remain.
  prayer.Place(0, prayer.Candidates().at(1));
  prayer.AutoChoice();
  EXPECT_EQ(States(), (std::vector{Exist, Exist, Exist}));
  EXPECT_TRUE(prayer.Candidates().empty());
}

TEST_F(Praying, OneJarOfTheBestWineBlessesEveryoneAndCountsOnceForEach) {
  SeamRecorder told;
  const auto& wines = PropertyWineManager::Load().Rows();
  WatchAdvert();
  prayer.AutoChoice();
  EXPECT_TRUE(prayer.Pray().empty());

  DataManager().AddProperty(wines.front().ID(), 1);
  // The wine in the last row is used first, and one jar serves both disciples; the first row's jar
  // is still there afterwards.
  DataManager().AddProperty(wines.back().ID(), 1);
  const auto blessings = prayer.Pray();
  ASSERT_EQ(blessings.size(), 2u);
  EXPECT_EQ(blessings[1].Who->GetLucky(), blessings[1].After);
  EXPECT_EQ(std::ranges::count(told.events, TaskType::LunvaleNiangPray), 2);

  EXPECT_TRUE(prayer.Pray().empty()) << "the slots have been emptied";
  EXPECT_EQ(Prayer::Wine(), &wines.front());
}

}  // namespace
}  // namespace wuguan
