#pragma once

#include <functional>
#include <optional>

#include "persistence/records/OthersSave.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/shop/PropertyLimitBuy.h"

namespace wuguan {

// Sells one of the five tokens in four ways, each with its own daily allowance.
class LimitShop {
 public:
  // Nothing for an item that is no such token.
  static std::optional<LimitShop> Of(PropertyPropertyType token);

  const PropertyLimitBuy& Offer(BuyWay way) const;
  int Left(BuyWay way) const;
  // Grants the tokens and then runs `bought`, or says why it cannot. An advert makes both wait for its end.
  void Buy(BuyWay way, std::function<void()> bought = {}) const;

 private:
  LimitShop(PropertyPropertyType token, LimitedToken counters, int adPosition)
      : token_(token), counters_(counters), adPosition_(adPosition) {}

  bool Allowed(BuyWay way) const;
  void Sell(BuyWay way, const std::function<void()>& bought) const;

  PropertyPropertyType token_;
  LimitedToken counters_;
  int adPosition_;
};

}  // namespace wuguan
