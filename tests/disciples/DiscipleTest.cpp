/*
 * Follows live disciples as their equipment, saved record and daily reset change, checking that
 * the bag, the save and the object in memory agree.
 */
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "support/TestDisciple.h"
#include "support/TestRun.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {
namespace {

TEST(LiveDisciple, ASuitLeavesTheBagAndReturnsOnDismissal) {
  TestRun run;
  Disciple& disciple = AddTestDisciple();
  const auto& suit = *PropertyEquipmentPackageManager::Load().At(0);
  for (const std::string& id : {suit.WuID(), suit.YiID(), suit.XieID()}) {
    const PropertyEquipmentType piece{id, 0};
    DataManager().AddEuipment(piece);
    disciple.AddEquipment(*piece.GetEquipmentType(), piece);
  }
  // The bag no longer holds this piece, so asking to wear it again neither breaks the suit nor
  // adds a fourth piece to what dismissal returns.
  disciple.AddEquipment(EquipmentType::ShenQi, {suit.WuID(), 0});
  EXPECT_EQ(disciple.GetSuit(), &suit);
  EXPECT_TRUE(DataManager().GetEquipment().empty());
  DiscipleSystem::Instance().Dismiss(disciple);
  EXPECT_EQ(DataManager().GetEquipment().size(), 3u);
}

TEST(LiveDisciple, LevelsAreCheckedOnLoadAndTheDailyResetIsTakenUp) {
  TestRun run;
  DiscipleData record = AddTestDisciple().GetData();
  record.Level = -4;
  record.YouLiRemindTime = 0;
  SaveSystem().SaveDiscipleData(record);
  run.Restart();
  const Disciple* disciple = DiscipleSystem::GetDisciple(record.ID);
  ASSERT_NE(disciple, nullptr);
  // Loading lifts the level of -4 to 1.
  EXPECT_EQ(disciple->Level(), 1);
  SaveSystem().EveryDayRefresh();
  // The pointer was taken before the refresh, so the live disciple itself has been updated without
  // another load.
  EXPECT_GT(disciple->GetData().YouLiRemindTime, 0);
}

}  // namespace
}  // namespace wuguan
