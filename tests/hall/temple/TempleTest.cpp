/*
 * Checks the timers and the stock rules of plots and vats directly, without any screen. A fixture
 * gives every test its own TestRun, whose clock can be skipped ahead and whose game can be
 * restarted. Plots and vats are built from a saved time and an owned facility row, and what they
 * do is then read back through DataManager and the save.
 */
#include <gmock/gmock.h>

#include "frame/data/DataManager.h"
#include "hall/temple/FarmPlot.h"
#include "hall/temple/WineVat.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using PropertyPropertyType::YuanBao;

class Temple : public testing::Test {
 protected:
  // Looks the row up and also puts it in the building. Even a call inside an expectation, such as
  // Own(4052).GetDuaration(), therefore makes that level owned.
  static const PropertySheShi& Own(int id) {
    const PropertySheShi& row = *ExcelSystem::GetSheShiInformation(Stored(id));
    DataManager().PutInBuilding(row);
    return row;
  }
  static const PropertyWine& Wine() { return *PropertyWineManager::Load().At(0); }
  // Loads the save anew at each call, so a test sees what the last step wrote and not an earlier
  // copy.
  static OthersSave Saved() { return SaveSystem().LoadOthers(); }

  TestRun run;
};

TEST_F(Temple, ALevelCutsTheTimersOnceHoweverOftenItIsPutBackInUse) {
  FarmPlot plot(1, "", Own(4051));
  WineVat vat(1, "", "", Own(4011));
  DataManager().AddProperty(YuanBao, 100);
  ASSERT_TRUE(vat.SupplyAndBrew(Wine()));
  // The expected time is the level 1 timer less the minutes of level 2. If level 2 cut 5 minutes,
  // 3600 seconds would become 3300 and stay there after levels 2, 1, 2, instead of falling to
  // 3000.
  const double growth = plot.SecondsLeft() - Own(4052).GetDuaration() * 60;
  const double brew = vat.SecondsLeft() - Own(4012).GetDuaration() * 60;
  for (const int level : {2, 1, 2}) {
    plot.SetSheshi(Own(4050 + level));
    vat.SetSheshi(Own(4010 + level));
  }
  EXPECT_NEAR(plot.SecondsLeft(), growth, 1);
  EXPECT_NEAR(vat.SecondsLeft(), brew, 1);

  run.Restart();
  // Built from the saved time at level 1 and then raised again: the cut already made has to be
  // remembered across a restart.
  FarmPlot reloaded(1, Saved().FarmlandTime(1), Own(4051));
  reloaded.SetSheshi(Own(4052));
  EXPECT_NEAR(reloaded.SecondsLeft(), growth, 1);
}

TEST_F(Temple, ARipePlotYieldsOneStackADrawAndReplantsAtItsBestLevel) {
  FarmPlot plot(1, "", Own(4051));
  EXPECT_TRUE(plot.Gather().empty());
  // Level 3 is reached and then left for level 1. The harvest below counts stacks by the level in
  // use, while the new crop's timer keeps the cut of the best level.
  plot.SetSheshi(Own(4053));
  plot.SetSheshi(Own(4051));
  run.Skip(plot.SecondsLeft() + 1);
  const auto harvest = plot.Gather();
  EXPECT_EQ(std::ssize(harvest), Own(4051).GetBonusCount());
  EXPECT_TRUE(DataManager().PropertyEnough(harvest));
  EXPECT_NEAR(plot.SecondsLeft(),
              ExcelSystem::GetConstInt(ConstType::FarmTime) - Own(4053).GetDuaration() * 60, 1);
}

TEST_F(Temple, SupplyingPaysForWhatIsMissingAndUsesUpWhatIsOwned) {
  // DataManager objects share one stock, so what is added through this one is what the vats spend.
  const DataManager owned;
  const auto materials = Wine().Materials();
  WineVat first(1, "", "", Own(4011));
  // After this loop and the next line the bag holds two of the first material and one of the
  // second. Two of the four kinds are missing, so the price is twice GetMCostYuanBao.
  for (const int slot : {0, 1}) owned.AddProperty(materials[slot], 1);
  owned.AddProperty(materials[0], 1);
  EXPECT_FALSE(first.Brew(Wine()));
  EXPECT_FALSE(first.SupplyAndBrew(Wine()));
  owned.AddProperty(YuanBao, 2 * Wine().GetMCostYuanBao());
  EXPECT_TRUE(first.SupplyAndBrew(Wine()));
  EXPECT_EQ(owned.GetPropertyNum(YuanBao), 0);
  // One of each owned material went into the vat; the spare stays in the bag.
  EXPECT_EQ(owned.GetPropertyNum(materials[0]), 1);
  EXPECT_EQ(owned.GetPropertyNum(materials[1]), 0);
  EXPECT_EQ(WineVat::LackMaterialNum(Wine()), 3);

  // So three owned of four cannot brew again and again for the price of one.
  for (const int slot : {1, 2}) owned.AddProperty(materials[slot], 1);
  owned.AddProperty(YuanBao, Wine().GetMCostYuanBao());
  EXPECT_TRUE(WineVat(2, "", "", Own(4021)).SupplyAndBrew(Wine()));
  EXPECT_EQ(WineVat::LackMaterialNum(Wine()), 4);
  owned.AddProperty(YuanBao, Wine().GetMCostYuanBao());
  EXPECT_FALSE(WineVat(3, "", "", Own(4031)).SupplyAndBrew(Wine()));

  // Collecting works once: it is refused while the wine brews, succeeds when the time is up, and
  // is refused again when the vat is empty.
  EXPECT_FALSE(first.MakeWineFinal());
  run.Skip(first.SecondsLeft() + 1);
  EXPECT_TRUE(first.MakeWineFinal());
  EXPECT_FALSE(first.MakeWineFinal());
  EXPECT_EQ(owned.GetPropertyNum(Wine().ID()), 1);
  EXPECT_EQ(Saved().MakeWineTime(1), "");
}

}  // namespace
}  // namespace wuguan
