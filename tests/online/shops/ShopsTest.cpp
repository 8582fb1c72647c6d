/*
 * Buys from the daily limited shop and the ingot shop, partly through their logic alone and partly
 * by tapping the panels, and compares what the player owns before and after. Advert and free
 * rewards are paid out later than the press, so the tests run the game for a moment before they
 * count. Limits and first-purchase flags are kept in the save and are checked there or through the
 * shop.
 */
#include <gtest/gtest.h>

#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"
#include "online/adverts/ADSystem.h"
#include "online/shops/LimitBuyPanel.h"
#include "online/shops/LimitShop.h"
#include "online/shops/PurchaserSystem.h"
#include "online/shops/YuanBaoShopPanel.h"
#include "persistence/SaveSystem.h"
#include "playtest/Playtest.h"
#include "support/SavedGame.h"
#include "support/TestRun.h"
#include "tables/shop/PropertyIapShop.h"

namespace wuguan {
namespace {

using enum PropertyPropertyType;

int Owned(PropertyPropertyType kind) { return DataManager().GetPropertyNum(kind); }

TEST(LimitShop, SellsEveryTokenInFourWaysUpToItsLimitAndRefillsTheNextDay) {
  TestRun run;
  ADSystem::Instance().OpenAd = false;
  DataManager().AddProperty(TongQian, 10'000'000);
  DataManager().AddProperty(YuanBao, 10'000);
  for (const auto token : {XingXiaLing, TanXinTie, QieCuoLing, ShuaXinLing, XinZhi}) {
    const LimitShop shop = LimitShop::Of(token).value();
    for (const BuyWay way : {BuyWay::Money, BuyWay::Ingot, BuyWay::Ad, BuyWay::Free}) {
      const PropertyLimitBuy& offer = shop.Offer(way);
      const int tokens = Owned(token), copper = Owned(TongQian), ingots = Owned(YuanBao);
      // The advert rewards are all queued before the first of them runs.
      for (int press = 0; press <= offer.GetLimit(); ++press) shop.Buy(way);
      run.Run(0.2);
      const int price = offer.GetLimit() * offer.GetCostCount();
      EXPECT_EQ(Owned(token) - tokens, offer.GetLimit() * offer.GetBuyCount());
      // Only the currency of the chosen way may change; adverts and free offers cost neither.
      EXPECT_EQ(copper - Owned(TongQian), way == BuyWay::Money ? price : 0);
      EXPECT_EQ(ingots - Owned(YuanBao), way == BuyWay::Ingot ? price : 0);
      EXPECT_EQ(shop.Left(way), 0);
    }
  }
  // Restarting one day later brings back the full allowance that was used up above.
  run.Restart(kDay);
  const LimitShop shop = LimitShop::Of(XinZhi).value();
  EXPECT_EQ(shop.Left(BuyWay::Ad), shop.Offer(BuyWay::Ad).GetLimit());
}

TEST(LimitShop, AShortPurseKeepsItsMoneyAndTheAllowance) {
  TestRun run;
  const LimitShop shop = LimitShop::Of(TanXinTie).value();
  const PropertyLimitBuy& offer = shop.Offer(BuyWay::Money);
  // One coin less than the price: the purchase must change neither coins, tokens nor the remaining
  // count.
  DataManager().AddProperty(TongQian, offer.GetCostCount() - 1);
  const int tokens = Owned(TanXinTie);
  shop.Buy(BuyWay::Money);
  EXPECT_EQ(Owned(TongQian), offer.GetCostCount() - 1);
  EXPECT_EQ(Owned(TanXinTie), tokens);
  EXPECT_EQ(shop.Left(BuyWay::Money), offer.GetLimit());
  // A kind of property that this shop doesn't sell gives an empty optional.
  EXPECT_FALSE(LimitShop::Of(YuanBao));
}

TEST(LimitBuyPanel, RedrawsItselfAndItsOpenerAndGrantsAfterItHasClosed) {
  Playtest play;
  play.Enter();
  int redraws = 0;
  const int before = Owned(XingXiaLing);
  PanelDock::OpenPanel<LimitBuyPanel>({{}, XingXiaLing, [&] { ++redraws; }});
  play.Expect("Text_MoneyBuy", "2萬銅錢換 5行俠令");
  play.Tap("Btn_FreeBuy");
  play.Tap("Btn_Take");
  play.Expect("Text_FreeBuy", "0/1");

  play.Tap("Btn_AdBuy");
  // Closes the panel while the advert's reward is still due. The opener has been told only of the
  // free purchase, and the reward must arrive without the panel.
  PanelDock::ClosePanel("LimitBuyPanel");
  EXPECT_EQ(redraws, 1);
  play.Until("RewardDetailPanel");
  EXPECT_EQ(Owned(XingXiaLing) - before, 15);
  EXPECT_EQ(LimitShop::Of(XingXiaLing)->Left(BuyWay::Ad), 1);
}

TEST(PurchaserSystem, ATiersFirstClaimIsDoubledOnceAndHidesOnlyItsOwnBadge) {
  Playtest play;
  play.Enter();
  // Tiers are numbered from 1 and rows from 0, so tier 3 is row 2 and also the third flag in the
  // save.
  const int count = PropertyIapShopManager::Load().Rows().at(2).GetCount();
  PanelDock::OpenPanel<YuanBaoShopPanel>();
  play.Expect("Ept_PayYuanBao:3/Ept_Double");
  play.Tap("Ept_PayYuanBao:3/Btn_Pay");
  play.Tap("Btn_Take");
  EXPECT_EQ(Owned(YuanBao), 2 * count);
  EXPECT_EQ(SaveSystem().LoadCurrency().FirstYuanBaoPay,
            std::vector<bool>({true, true, false, true, true, true}));
  play.Absent("Ept_PayYuanBao:3/Ept_Double");
  play.Expect("Ept_PayYuanBao:2/Ept_Double");

  // Buying the same tier again pays the plain amount: two counts from the first time plus one
  // makes three.
  PurchaserSystem::Instance().BuyConsumable(3, {});
  EXPECT_EQ(Owned(YuanBao), 3 * count);
}

TEST(PurchaserSystem, ThePassOnlyRunsItsCallbackAndOtherNumbersDoNothing) {
  TestRun run;
  int calls = 0;
  // 0 and 8 are no goods and must not run the callback; the pass runs it once and adds no ingots.
  for (const int good : {0, 8, PurchaserSystem::kZhanLing}) {
    PurchaserSystem::Instance().BuyConsumable(good, [&] { ++calls; });
  }
  PurchaserSystem::Instance().GetYuanBao("ZhanLing");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Owned(YuanBao), 0);
}

TEST(PurchaserSystem, HastyFreeClaimsNeverPayMoreThanTheDayAllows) {
  TestRun run;
  ADSystem::Instance().OpenAd = false;
  // All five presses come before the first reward is paid, so the allowance must hold against
  // claims that are still waiting.
  for (int press = 0; press < 5; ++press) PurchaserSystem::ClaimFreeYuanBao();
  run.Run(1);
  EXPECT_EQ(Owned(YuanBao), 30);
  EXPECT_EQ(SaveSystem().LoadCurrency().FreeYuanBaoTime, 0);
}

}  // namespace
}  // namespace wuguan
