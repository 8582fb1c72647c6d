/*
 * Changes counts, equipment, buildings and timed income through DataManager, then reads them back,
 * often through a new DataManager after a restart, which shows what reached the save and not just
 * what one object remembers. The fixture ties this together: the run supplies the clock, the log
 * and the restart, the recorder collects red dots and reputation gains, and the listeners collect
 * announcements in order. The test that fails the disk swaps in its own file calls, and has to put
 * the real ones back before it expects a save to succeed.
 */
#include <gmock/gmock.h>

#include <climits>

#include "frame/data/DataManager.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/store/KXSaveGame.h"
#include "support/SavedGame.h"
#include "support/SeamRecorder.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;
using Dot = RedPointTreeDetailType;
using testing::ElementsAre;
using testing::IsEmpty;

class DataManagerTest : public testing::Test {
 protected:
  DataManagerTest() {
    SaveSystem();
    // Drops what setting up has recorded, so that the expected lists hold only what the test
    // itself causes.
    seams.dots.clear();
    for (const EventType type :
         {EventType::ChangeMoney, EventType::ChangeYuanBao, EventType::ChangeReputation}) {
      EventCenter::AddListener(type, Lifetime::Forever(), [this, type] { announced.push_back(type); });
    }
  }

  // The index picks the slot and the place in the result picks the level, so Slot(1)[1] is the
  // level above Slot(1)[0].
  static RowList<PropertySheShi> Slot(int index) {
    return PropertySheShiWuGuanManager::Load().GetAllType().at(index);
  }

  // Members are built in this order and destroyed in reverse, so the run is in place before the
  // facade is built and outlasts it.
  TestRun run;
  SeamRecorder seams;
  DataManager owned;
  std::vector<EventType> announced;
};

TEST_F(DataManagerTest, ChangesAreSavedAndAnnounced) {
  owned.AddProperty(Kind::YuanBao, 30);
  EXPECT_THAT(seams.dots, ElementsAre(Dot::ZhenYiDrawOne, Dot::ZhenYiDrawTen));
  owned.AddProperty(Kind::TongQian, 5);
  // Five are owned and six are asked, so nothing is taken and no ChangeMoney is announced; the
  // list below has just two, for the gain of 5 and the payment of 5.
  EXPECT_FALSE(owned.DeductProperty(Kind::TongQian, 6));
  // A price of zero can be paid even with something that was never owned.
  EXPECT_TRUE(owned.DeductProperty(Kind::XinZhi, 0));
  EXPECT_TRUE(owned.DeductProperty(Kind::TongQian, 5));
  // Spending the last of a kind removes its entry; no zero stays behind in the map.
  EXPECT_EQ(owned.GetPropertiesData().Find(ItemIdOf(Kind::TongQian)), nullptr);
  owned.AddReputation(50);
  owned.AddProperty(Kind::WuGuanShengWang, 200);
  // Reputation given as a property joins the same total as AddReputation: 0 to 50, then 50 + 200 =
  // 250. Each gain is reported with its value before and after.
  EXPECT_THAT(seams.reputationGains, ElementsAre(std::pair(0, 50), std::pair(50, 250)));
  EXPECT_THAT(announced, ElementsAre(EventType::ChangeYuanBao, EventType::ChangeMoney, EventType::ChangeMoney,
                                     EventType::ChangeReputation, EventType::ChangeReputation));

  run.Restart();
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::YuanBao), 30);
  EXPECT_EQ(DataManager().GetReputation(), 250);
}

TEST_F(DataManagerTest, APriceIsPaidWholeOrNotAtAll) {
  owned.AddProperty({{Kind::TongQian, 10}, {Kind::YuanBao, 1}});
  // Each 6 alone fits into 10, but together they make 12, so a kind listed twice must be summed
  // before the check. YuanBao comes first and could be paid, yet must stay at 1.
  EXPECT_FALSE(owned.DeductProperty({{Kind::YuanBao, 1}, {Kind::TongQian, 6}, {Kind::TongQian, 6}}));
  EXPECT_EQ(owned.GetPropertyNum(Kind::YuanBao), 1);
  // Here the sum is 5 + 4 = 9 of 10, which leaves 1.
  EXPECT_TRUE(owned.DeductProperty({{Kind::YuanBao, 1}, {Kind::TongQian, 5}, {Kind::TongQian, 4}}));
  EXPECT_EQ(owned.GetPropertyNum(Kind::TongQian), 1);

  // One is still owned, so this sum would pass INT_MAX; the count stops there and does not wrap
  // round.
  owned.AddProperty(Kind::TongQian, INT_MAX);
  EXPECT_EQ(owned.GetPropertyNum(Kind::TongQian), INT_MAX);
  // The summed price exceeds an int as well. If it wrapped to a negative number, the price would
  // wrongly seem affordable.
  EXPECT_FALSE(owned.PropertyEnough({{Kind::TongQian, INT_MAX}, {Kind::TongQian, INT_MAX}}));
}

TEST_F(DataManagerTest, AFailedSaveLeavesTheCountsAsTheFileHasThem) {
  // Only the sync fails; the other calls stay real. The failure therefore comes after bytes may
  // have been written, and the change must still count as not saved.
  struct FullDisk : FileCalls {
    int Sync(int) override {
      errno = ENOSPC;
      return -1;
    }
  } disk;
  KXSaveGame::UseFileCalls(&disk);
  EXPECT_THROW(owned.AddProperty(Kind::TongQian, 5), std::system_error);
  KXSaveGame::UseFileCalls(nullptr);
  EXPECT_EQ(owned.GetPropertyNum(Kind::TongQian), 0);
  // Listeners hear of a change only once it is saved, so a change that was taken back is not
  // announced.
  EXPECT_THAT(announced, IsEmpty());

  // An owned count too keeps its value and its place among the others, in the game and in the next save.
  owned.AddProperty({{Kind::TongQian, 3}, {Kind::YuanBao, 2}});
  const TextMap before = owned.GetPropertiesData();
  KXSaveGame::UseFileCalls(&disk);
  EXPECT_THROW(owned.AddProperty(Kind::TongQian, 5), std::system_error);
  KXSaveGame::UseFileCalls(nullptr);
  EXPECT_EQ(owned.GetPropertiesData(), before);
  // This save would also write out anything left over from the failed one: TongQian must come back
  // as 3, not 8, while YuanBao becomes 2 + 1 = 3.
  owned.AddProperty(Kind::YuanBao, 1);
  run.Restart();
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::TongQian), 3);
  EXPECT_EQ(DataManager().GetPropertyNum(Kind::YuanBao), 3);
}

TEST_F(DataManagerTest, AnItemsIdDecidesItsGroup) {
  owned.AddProperty(Stored(1105), 7);
  // The amount of 7 is not kept for equipment: the id yields a single piece, and nothing is
  // entered among the counts.
  EXPECT_THAT(owned.GetEquipment(), ElementsAre(PropertyEquipmentType{Stored(1105), 0}));
  EXPECT_EQ(owned.GetPropertyNum(Stored(1105)), 0);

  seams.dots.clear();
  // An id repeated in one call is counted, so 4001 ends at 2, but the whole batch raises its dot
  // just once.
  owned.AddZhenyi({Stored(4001), Stored(4001), Stored(4002)});
  owned.AddMine(Stored(1001), 1);
  owned.AddProperty(Stored(5001), 1);
  owned.AddProperty(Stored(10), 1);
  EXPECT_THAT(seams.dots, ElementsAre(Dot::DiscipleZhenYi1, Dot::EquipmentCast, Dot::RangerGift));
  EXPECT_THAT(owned.GetZhenyis(), ElementsAre(PropertyType(Stored(4001), 2), PropertyType(Stored(4002), 1)));
}

TEST_F(DataManagerTest, AKeptFacadeErasesNobodysPurchase) {
  const PropertyEquipmentType piece{Stored(1101), 1};
  for (int i = 0; i < 3; ++i) {
    const DataManager fresh;
    // The second purchase goes through a new object while the older one is kept, and the third
    // through the older one again. Had that one saved its own stale lists, the second purchase
    // would be gone and the restart would find two, not three.
    const DataManager& buyer = i == 1 ? fresh : owned;
    buyer.PutInBuilding(*Slot(i)[0]);
    buyer.PutInKongfu(Stored(i));
    buyer.AddEuipment(piece);
  }
  // A piece is removed only if both its fields match; the same id with a 2 finds nothing.
  EXPECT_FALSE(owned.RemoveEquipment({piece.EquipmentID, 2}));
  EXPECT_TRUE(owned.RemoveEquipment(piece));
  // Two equal pieces remain of three. The query by type lists them once, while the full list below
  // counts both.
  EXPECT_THAT(owned.GetEquipment(*piece.GetEquipmentType()), ElementsAre(piece));

  run.Restart();
  EXPECT_EQ(DataManager().GetBuildingStr().size(), 3u);
  EXPECT_EQ(DataManager().GetAllKongfu().size(), 3u);
  EXPECT_EQ(DataManager().GetEquipment().size(), 2u);
  EXPECT_TRUE(RandomSystem::GetPropertyKongfu());
}

TEST_F(DataManagerTest, EachSlotCountsItsHighestLevelAndEachLevelPaysOnce) {
  // The last purchase repeats the first. It must neither pay its honor again, so the reputation is
  // the sum of three rows, nor bring the slot back down to its lower level.
  for (const auto* row : {Slot(1)[0], Slot(0)[0], Slot(1)[1], Slot(1)[0]}) owned.PutInBuilding(*row);
  // The slot keeps the place of its first purchase, although its higher level was bought after the
  // other slot.
  EXPECT_THAT(owned.GetTopBuildingStr(), ElementsAre(Slot(1)[1], Slot(0)[0]));
  EXPECT_EQ(ExcelSystem::GetValidSheshi(1, Slot(1)[0]->GetPosition()), Slot(1)[1]);
  EXPECT_FALSE(owned.PositionHasBuilding(2, Slot(1)[0]->GetPosition()));
  EXPECT_EQ(owned.GetReputation(), Slot(1)[0]->GetHonor() + Slot(0)[0]->GetHonor() + Slot(1)[1]->GetHonor());

  const std::string id = Slot(0)[0]->ID();
  owned.TakeInUseBuilding(id);
  // The second use is logged and not added, so taking the building out once is enough to clear it.
  owned.TakeInUseBuilding(id);
  owned.TakeOutUseBuilding(id);
  EXPECT_FALSE(owned.HasUseBuilding(id));
  EXPECT_TRUE(run.log.Has("使用建筑列表重复"));
}

TEST_F(DataManagerTest, TheBowlPaysWholeMinutesUpToItsLimit) {
  owned.PutInBuilding(*Slot(0)[0]);
  const int rate = Slot(0)[0]->GetGuaJiGet();
  EXPECT_EQ(owned.GetJubaopengMoney().Money, 0) << "never started";
  SaveSystem().SaveCurrencyOpenJuBaoPeng();
  run.Skip(90);
  // Ninety seconds hold one whole minute, which pays the rate once; the elapsed seconds are still
  // reported in full.
  EXPECT_EQ(owned.GetJubaopengMoney().Money, rate);
  EXPECT_EQ(owned.GetJubaopengMoney().Seconds, 90);
  run.Skip(10 * kDay);
  EXPECT_EQ(owned.GetJubaopengMoney().Money,
            rate * PropertyHonorLevelManager::Load().GetHonorLevel(owned.GetReputation()).GetTongQianTime());
  // The clock now stands before the opening, so the elapsed time is negative; it must pay nothing,
  // not a negative sum.
  TimerSystem::Intance().SetTime(TestRun::kStartTime - kDay);
  EXPECT_EQ(owned.GetJubaopengMoney().Money, 0) << "clock set back";
}

TEST_F(DataManagerTest, ANewFacadeDeliversTheCastsThatAreDue) {
  const PropertyEquipment& row = *PropertyEquipmentManager::Load().At(0);
  for (int i = 0; i < 3; ++i) SaveSystem().MineCastEquipment(row.ID());
  run.Skip(row.GetDuration());
  EXPECT_THAT(owned.GetEquipment(), IsEmpty());
  // Two durations and one second have now passed, so two of the three casts are due. The kept
  // facade does not show them, because delivery happens when a facade is built.
  run.Skip(row.GetDuration() + 1);
  EXPECT_THAT(owned.GetEquipment(), IsEmpty());
  EXPECT_EQ(DataManager().GetEquipment().size(), 2u);
  // The start moves on by exactly the two casts delivered, not to the present, so the extra second
  // counts towards the third.
  EXPECT_EQ(SaveSystem().LoadMine().CastStartTime, TestRun::kStartTime + 2 * row.GetDuration());
  run.Restart(row.GetDuration());
  EXPECT_EQ(DataManager().GetEquipment().size(), 3u);
  // With no cast left waiting, the start time goes back to zero.
  EXPECT_EQ(SaveSystem().LoadMine().CastStartTime, 0);
}

}  // namespace
}  // namespace wuguan
