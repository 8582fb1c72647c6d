/*
 * Compares a price with the reputation and copper the player holds at the moment of the call, and
 * takes the copper on payment.
 */
#include "hall/facilities/CopperPrice.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"

namespace wuguan {
namespace {

constexpr auto kCopper = PropertyPropertyType::TongQian;
// An advert covers a shortfall of this much, or of half the price if that is more.
constexpr int kSmallShortfall = 20000;

int Copper() { return DataManager().GetPropertyNum(kCopper); }

}  // namespace

bool CopperPrice::Unlocked() const { return UnlockedAt(DataManager().GetReputation()); }

bool CopperPrice::Affordable() const { return AffordableWith(Copper()); }

bool CopperPrice::NeedAd() const {
  // At a cost of 30000 the limit is 20000, so holding 12000 (18000 short) qualifies; at 100000 it
  // is 50000, so holding 45000 (55000 short) does not.
  return !Affordable() && Cost - Copper() <= std::max(kSmallShortfall, Cost / 2);
}

bool CopperPrice::CheckReputation() const {
  if (Unlocked()) return true;
  GameToolsSystem::Tip(ExcelTextType::LackReputation);
  return false;
}

bool CopperPrice::Pay() const {
  // Reputation is checked first, so a locked level costs nothing.
  if (!CheckReputation()) return false;
  if (DataManager().DeductProperty(kCopper, Cost)) return true;
  GameToolsSystem::Tip(kCopper);
  return false;
}

void CopperPrice::TakeAllCopper() { DataManager().DeductProperty(kCopper, Copper()); }

}  // namespace wuguan
