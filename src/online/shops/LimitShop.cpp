/*
 * Sells a daily-limited token. Buy sends three of the ways straight to Sell, while an advert is
 * played first and Sell runs as its callback. Offers are found in the table by token and cost id,
 * and the remaining buys are read from the save, so the object holds only keys and is cheap to
 * copy.
 */
#include "online/shops/LimitShop.h"

#include <stdexcept>

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/adverts/ADSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

// Nothing means that there is no currency to deduct, as for adverts and free buys.
std::optional<PropertyPropertyType> CurrencyOf(BuyWay way) {
  if (way == BuyWay::Money) return PropertyPropertyType::TongQian;
  if (way == BuyWay::Ingot) return PropertyPropertyType::YuanBao;
  return std::nullopt;
}

std::string CostIdOf(BuyWay way) {
  if (const auto currency = CurrencyOf(way)) return ItemIdOf(*currency);
  return DataEncryptManager::StringEncoder(way == BuyWay::Ad ? PropertyLimitBuy::kPaidByAdvert
                                                             : PropertyLimitBuy::kFree);
}

}  // namespace

std::optional<LimitShop> LimitShop::Of(PropertyPropertyType token) {
  using enum PropertyPropertyType;
  // Item, counter and advert position must belong together although their names differ: XinZhi,
  // for instance, counts under LetterRefresh.
  switch (token) {
    case XingXiaLing: return LimitShop(token, LimitedToken::Chivalric, AdPosition::XingXiaLing);
    case TanXinTie: return LimitShop(token, LimitedToken::Question, AdPosition::TanXinTie);
    case QieCuoLing: return LimitShop(token, LimitedToken::DailyChallenge, AdPosition::QieCuoLing);
    case ShuaXinLing: return LimitShop(token, LimitedToken::ZhenyiRefresh, AdPosition::ShuaXinLing);
    case XinZhi: return LimitShop(token, LimitedToken::LetterRefresh, AdPosition::XinZhi);
    default: return std::nullopt;
  }
}

const PropertyLimitBuy& LimitShop::Offer(BuyWay way) const {
  const auto* offer = PropertyLimitBuyManager::Load().GetPropertyLimitBuy(ItemIdOf(token_), CostIdOf(way));
  // Throws instead of returning null, so callers use the offer unchecked.
  if (!offer) throw std::logic_error("a token lacks one of its four offers");
  return *offer;
}

int LimitShop::Left(BuyWay way) const { return SaveSystem().LoadOthers().BuysLeft(counters_, way); }

void LimitShop::Buy(BuyWay way, std::function<void()> bought) const {
  if (way != BuyWay::Ad) return Sell(way, bought);
  // Checked before the advert, so that none is watched in vain; Sell checks again, since the count
  // may have changed by its end.
  if (!Allowed(way)) return;
  // The shop is copied into the callback because the caller's object may be gone when the advert
  // ends.
  ADSystem::PlayAd([shop = *this, bought = std::move(bought)] { shop.Sell(BuyWay::Ad, bought); },
                   adPosition_);
}

bool LimitShop::Allowed(BuyWay way) const {
  if (Left(way) >= 1) return true;
  GameToolsSystem::Tip(ExcelTextType::LackDailyTime);
  return false;
}

void LimitShop::Sell(BuyWay way, const std::function<void()>& bought) const {
  if (!Allowed(way)) return;
  const PropertyLimitBuy& offer = Offer(way);
  const auto currency = CurrencyOf(way);
  // Payment comes before the counter: a player who cannot pay gets a tip and keeps the day's buy.
  if (currency && !DataManager().DeductProperty(*currency, offer.GetCostCount())) {
    return GameToolsSystem::Tip(*currency);
  }
  SaveSystem().SaveOthersBuyDeduct(counters_, way);
  const PropertyType tokens(token_, offer.GetBuyCount());
  DataManager().AddProperty(tokens);
  RewardDetailPanel::Present({tokens});
  if (bought) bought();
}

}  // namespace wuguan
