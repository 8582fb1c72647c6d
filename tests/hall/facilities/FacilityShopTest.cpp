/*
 * Exercises the shops and the bowl by setting the purse to an exact sum, buying or collecting, and
 * reading the purse again. An equality check after a refusal therefore also proves that nothing
 * was taken. The fixture builds a new TestRun, event recorder and DataManager for each test, and
 * purchases made early in a test are what its later steps rely on.
 */
#include "hall/facilities/FacilityShop.h"

#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "hall/bowl/TreasureBowl.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/manuals/ManualShop.h"
#include "support/Facilities.h"
#include "support/SeamRecorder.h"
#include "support/TestRun.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

constexpr auto kCopper = PropertyPropertyType::TongQian;

class HallShopTest : public testing::Test {
 protected:
  int Copper() const { return data.GetPropertyNum(kCopper); }
  // Deducts exactly what is there before adding, so the purse ends at the amount whatever earlier
  // purchases left in it.
  void SetCopper(int amount) const {
    data.DeductProperty(kCopper, Copper());
    data.AddProperty(kCopper, amount);
  }

  TestRun run;
  SeamRecorder told;
  DataManager data;
};

TEST_F(HallShopTest, ALevelNeedsTheOneBeforeItReputationAndCopper) {
  const PropertySheShi& second = Facility(1012);
  SetCopper(second.GetCost());
  EXPECT_FALSE(FacilityShop::HasLastBuilding(second));
  EXPECT_TRUE(FacilityShop::Buy(Facility(1011)));
  EXPECT_FALSE(FacilityShop::Buy(second)) << "short of reputation";

  data.AddReputation(100000);
  SetCopper(second.GetCost() - 1);
  EXPECT_FALSE(FacilityShop::Buy(second));
  // The purse covers 1013 in full, so copper cannot be the reason for the refusal; 1012 is still
  // not owned.
  SetCopper(Facility(1013).GetCost());
  EXPECT_FALSE(FacilityShop::Buy(Facility(1013))) << "out of turn";
  EXPECT_EQ(Copper(), Facility(1013).GetCost());

  SetCopper(second.GetCost());
  EXPECT_TRUE(FacilityShop::Buy(second));
  EXPECT_EQ(Copper(), 0);
  // The new level takes the place of 1011 in the list of levels in use instead of joining it.
  EXPECT_EQ(data.GetUseBuildingStr(), std::vector{second.GetSaveID()});
}

TEST_F(HallShopTest, AnOlderLevelGoesBackInUseForNothing) {
  Furnish({1011, 2011, 1012});
  const int reputation = data.GetReputation();
  // Furnishing may have reported events, and the check for silence below must cover the change
  // alone.
  told.events.clear();

  BuildSystem::ChangeBuilding(Facility(1011), false);
  EXPECT_EQ(data.GetUseBuildingStr(), (std::vector{Facility(2011).GetSaveID(), Facility(1011).GetSaveID()}));
  EXPECT_EQ(FacilityShop::GetBuildingState(Facility(1012)), FacilityShop::State::Owned);
  EXPECT_EQ(data.GetReputation(), reputation);
  EXPECT_TRUE(told.events.empty());
}

TEST_F(HallShopTest, AnAdvertIsOfferedForASmallShortfallOrHalfThePrice) {
  struct Case {
    int cost, copper;
    bool offered;
  };
  // A shortfall of 20000 is still offered (30000 - 10000) and one of 20001 is not. Past that, at
  // least half the price must be there: 50001 of 100001 is enough, 50000 is not. Without a
  // shortfall there is no offer.
  for (const auto [cost, copper, offered] :
       {Case{100, 100, false}, Case{30000, 10000, true}, Case{30000, 9999, false}, Case{100001, 50001, true},
        Case{100001, 50000, false}}) {
    SetCopper(copper);
    EXPECT_EQ(CopperPrice{.Cost = cost}.NeedAd(), offered) << copper << " of " << cost;
  }
}

TEST_F(HallShopTest, AnAdvertPurchaseTakesAllCopperButOnlyOnce) {
  const PropertyKungfu& manual = *PropertyKungfuManager::Load().Find(2);
  const std::function<bool()> purchases[] = {[] { return FacilityShop::BuyAfterAdvert(Facility(1013)); },
                                             [&] { return ManualShop::BuyAfterAdvert(manual); }};
  for (const auto& purchase : purchases) {
    SetCopper(700);
    EXPECT_TRUE(purchase());
    EXPECT_EQ(Copper(), 0);
    // The item is now owned, so the second try must refuse and leave these 50 alone.
    SetCopper(50);
    EXPECT_FALSE(purchase());
    EXPECT_EQ(Copper(), 50);
  }
  EXPECT_EQ(FacilityShop::GetBuildingState(Facility(1013)), FacilityShop::State::InUse);
  EXPECT_EQ(data.GetAllKongfu(), std::vector{manual.ID()});
}

TEST_F(HallShopTest, AManualIsPaidForOnce) {
  const PropertyKungfu& manual = *PropertyKungfuManager::Load().Find(2);
  // Enough for two, so the second refusal cannot come from an empty purse, and one price must be
  // left over.
  SetCopper(2 * manual.GetCost());
  EXPECT_FALSE(ManualShop::Buy(manual)) << "short of reputation";
  data.AddReputation(manual.GetUnlockHonor());
  EXPECT_TRUE(ManualShop::Buy(manual));
  EXPECT_FALSE(ManualShop::Buy(manual));
  EXPECT_EQ(Copper(), manual.GetCost());
}

TEST_F(HallShopTest, TheBowlPaysWholeMinutesFromItsPurchaseOn) {
  Furnish({1011});
  // These ten minutes lie before 1131 is furnished and must never be paid.
  run.Skip(600);
  Furnish({1131});
  const int aMinute = Facility(1011).GetGuaJiGet() + Facility(1131).GetGuaJiGet();
  SetCopper(0);

  run.Skip(59);
  TreasureBowl::GetMoney(1);
  EXPECT_EQ(Copper(), 0);

  // 59 + 62 = 121 seconds, which makes two whole minutes.
  run.Skip(62);
  Furnish({1012});
  BuildSystem::ChangeBuilding(Facility(1131), true);
  TreasureBowl::GetMoney(2);
  TreasureBowl::GetMoney(2);
  // One factor is the two minutes, the other the argument of GetMoney. Both minutes are paid at
  // the rate in force when collecting, with 1012 in place of 1011. The repeated call finds no
  // whole minute and adds neither copper nor an event.
  EXPECT_EQ(Copper(), 2 * 2 * (aMinute + Facility(1012).GetGuaJiGet() - Facility(1011).GetGuaJiGet()));
  EXPECT_EQ(std::ranges::count(told.events, TaskType::HangUpJuBaoPeng), 1);
}

}  // namespace

}  // namespace wuguan
