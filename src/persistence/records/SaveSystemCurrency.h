// The record of the treasure bowl's clock and the premium shop's counters.
#pragma once

#include <vector>

#include "persistence/store/SavedField.h"

namespace wuguan {

struct CurrencySave {
  static constexpr const char* kFile = "CurrencySave";
  static constexpr std::size_t kShopTiers = 6;
  static constexpr double kEarliestBowlStart = 10;

  WUGUAN_FIELD(double, JubaopengStartTime);
  // By tier: true while its doubled first purchase is still to be had.
  WUGUAN_FIELD(std::vector<bool>, FirstYuanBaoPay, std::vector<bool>(kShopTiers, true));
  WUGUAN_FIELD(int, FreeYuanBaoTime);  // free claims left today

  bool JubaopengStarted() const { return JubaopengStartTime >= kEarliestBowlStart; }
};

class SaveSystemCurrency {
 public:
  CurrencySave GetDefaultCurrency() const { return {}; }
  CurrencySave LoadCurrency() const;
  void SaveCurrency(const CurrencySave& save) const;

  // Starts the treasure bowl, unless it already runs.
  void SaveCurrencyOpenJuBaoPeng() const;
  void SaveCurrencyJuBaoPeng(double jubaopengStartTime) const;
  // The claims left. There is no floor: the shop decides whether a claim is allowed.
  int SaveCurrencyFreeYuanBaoTimeDeduct() const;
  // Tiers count from 0; one that does not exist throws std::out_of_range.
  void SaveCurrencyFirstYuanBaoPayFalse(int index) const;
};

}  // namespace wuguan
