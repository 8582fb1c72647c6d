#pragma once

#include "tables/RowList.h"

namespace wuguan {

class PropertyZhenYi;
class PropertyZhenYiShop;

// The ways of buying insight cards: the stall's offers and its draw. A refusal comes with a toast that names
// what is short.
struct ZhenyiShop {
  static constexpr int kOffers = 12;
  static constexpr int kOnePrice = 20;   // YuanBao
  static constexpr int kTenPrice = 180;  // YuanBao
  static constexpr int kTenCards = 10;

  // Those not yet sold. One may be listed twice.
  static RowList<PropertyZhenYiShop> Offers();
  // Spends a token on twelve new offers.
  static bool Reroll();
  static bool Buy(const PropertyZhenYiShop& offer);

  // The cards drawn, which are owned from now on; none after a refusal. Of ten, the first is the sure one.
  static RowList<PropertyZhenYi> DrawOnce();
  static RowList<PropertyZhenYi> DrawTenTimes();
};

}  // namespace wuguan
