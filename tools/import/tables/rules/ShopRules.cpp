// The premium shop, the token shop, the battle pass and the insight cards with their shop.

#include <fmt/core.h>

#include "frame/kit/DataEncryptManager.h"
#include "import/tables/rules/Rules.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/insight/PropertyZhenYi.h"
#include "tables/insight/PropertyZhenYiDraw.h"
#include "tables/insight/PropertyZhenYiDrawTen.h"
#include "tables/insight/PropertyZhenYiShop.h"
#include "tables/insight/PropertyZhenyiReadPosition.h"
#include "tables/shop/PropertyIapShop.h"
#include "tables/shop/PropertyLimitBuy.h"
#include "tables/shop/PropertyZhanLingLevel.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

void PremiumShop(Checker& check) {
  const auto tiers = check.Of<PropertyIapShopManager>();
  tiers.HasExactly(6);
  tiers.IdsCountUp();
  check.RequireRewards(tiers);
  for (const auto& tier : tiers) {
    // Tier 1 is exempt: the numbered sprites start at Ingot_2.
    if (tier.GetID() > 1) check.RequireSprite(tiers, tier, "ID", fmt::format("Ingot_{}", tier.GetID()));
  }
}

void TokenShop(Checker& check) {
  constexpr int kCopperStep = 10000;  // The shop shows copper prices in ten thousands.
  const auto offers = check.Of<PropertyLimitBuyManager>();
  const int copper = check.ItemId(Kind::TongQian);
  // Five tokens times four ways to pay make the 20 rows. Together with the lookups below, this
  // leaves no room for a spare or doubled offer, so a new token or way to pay must change this
  // number too.
  offers.HasExactly(20);
  offers.Positive({"BuyCount"});
  offers.NotNegative({"CostCount", "Limit"});
  for (const Kind token :
       {Kind::XingXiaLing, Kind::TanXinTie, Kind::QieCuoLing, Kind::ShuaXinLing, Kind::XinZhi}) {
    // The query is given encoded ids, while the fault message keeps the plain number.
    const std::string sold = DataEncryptManager::StringEncoder(check.ItemId(token));
    for (const int way :
         {copper, check.ItemId(Kind::YuanBao), PropertyLimitBuy::kPaidByAdvert, PropertyLimitBuy::kFree}) {
      offers.Require(offers->GetPropertyLimitBuy(sold, DataEncryptManager::StringEncoder(way)),
                     fmt::format("no row sells {} for CostPropertyID {}", NameOf(token), way));
    }
  }
  for (const auto& offer : offers) {
    // 30000 passes and 25000 fails, with 5000 left over. A copper price of 0 passes as well.
    offers.Require(offer.GetCostPropertyID() != copper || offer.GetCostCount() % kCopperStep == 0, offer,
                   "CostCount", "a copper price must be a multiple of 10000");
  }
}

void BattlePass(Checker& check) {
  const auto levels = check.Of<PropertyZhanLingLevelManager>({"AddPropertyID2", "AddCount2"});
  levels.HasAtLeast(30);
  levels.IdsCountUp();
  // Two levels with the same JiFen are a fault, not just a fall.
  levels.Rises("JiFen");
  levels.Positive({"YuanBao"});
  check.RequireRewards(levels, "BasePropertyID", "BaseCount");
  check.RequireRewards(levels, "AddPropertyID1", "AddCount1");
  check.RequireRewards(levels, "AddPropertyID2", "AddCount2");
}

void InsightCards(Checker& check) {
  const auto cards = check.Of<PropertyZhenYiManager>({"Wai", "Nei", "Qing"});
  cards.HasAtLeast(30);
  // Bounds the ids but allows gaps, unlike IdsCountUp.
  cards.InRange({"ID"}, 4000, 4099);
  cards.Positive({"Wai", "Nei", "Qing", "Time", "PinZhi"});
  for (const auto& card : cards)
    cards.Require(!card.GetEffect().empty(), card, "Wai", "the card must raise a stat");

  const auto draw = check.Of<PropertyZhenYiDrawManager>();
  draw.RefersTo({"ZhenYiD"}, cards);
  // No group column is given, so the whole table is one draw and its first filled row must not be
  // a rare one.
  draw.Weighs("Percent");

  const auto tenDraw = check.Of<PropertyZhenYiDrawTenManager>();
  tenDraw.HasAtLeast(2);
  tenDraw.RefersTo({"ZhenYiD"}, cards);
  // HasAtLeast records its fault and goes on, so the table may still be empty here; hence the
  // pointer is tested.
  if (const auto* last = tenDraw->At(tenDraw->Count() - 1)) {
    // The count includes the last row itself, so 1 would mean that no other row has its card.
    tenDraw.Require(tenDraw.CountOf("ZhenYiD", last->GetZhenYiD()) > 1, *last, "ZhenYiD",
                    "the last row is never drawn, so it must repeat a card");
  }

  const auto shop = check.Of<PropertyZhenYiShopManager>();
  shop.RefersTo({"ZhenYiD"}, cards);
  // Low and high are the same, which pins the column to copper and makes the message read "must
  // be" that one id.
  shop.InRange({"CostPropertyID"}, check.ItemId(Kind::TongQian), check.ItemId(Kind::TongQian));
  shop.Positive({"CostPropertyCount"});
  shop.Weighs("Percent");

  const auto slots = check.Of<PropertyZhenyiReadPositionManager>();
  // Ids 3 to 10 must all be there, but others are not faulted.
  slots.Covers("ID", 3, 10);
  slots.Positive({"UnlockCost"});
}

}  // namespace

void CheckShops(Checker& check) {
  PremiumShop(check);
  TokenShop(check);
  BattlePass(check);
  InsightCards(check);
}

}  // namespace wuguan
