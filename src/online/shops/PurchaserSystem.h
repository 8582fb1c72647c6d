#pragma once

#include <functional>
#include <string_view>

#include "engine/system/NamedEnum.h"

namespace wuguan {

class PropertyIapShop;

// The keys of the premium goods, which are numbered from 1 in this order.
NAMED_ENUM(PurchaserType, YuanBao_60, YuanBao_300, YuanBao_680, YuanBao_1280, YuanBao_3280, YuanBao_6480,
           ZhanLing);

// Grants the premium goods: six tiers of YuanBao, the pass's paid track, and the daily free claim. The game
// takes no payments, so a good is granted as soon as it is asked for.
class PurchaserSystem {
 public:
  static constexpr int kZhanLing = 7;

  static PurchaserSystem& Instance();

  // Grants good 1 to 7, then runs the callback. The pass is granted by its callback alone.
  void BuyConsumable(int idNum, std::function<void()> doAfterBuySuccess);
  void GetYuanBao(std::string_view id);

  // Plays an advert for the free YuanBao, unless today's claims are used up.
  static void ClaimFreeYuanBao();

 private:
  void GetYuanBao(bool first, const PropertyIapShop& tier);
  void Finish();

  std::function<void()> doAfterBuySuccess_;
};

}  // namespace wuguan
