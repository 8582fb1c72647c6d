/*
 * Sells a manual for copper or for an advert; both ways record it through BuyKongfu, which also
 * tells the guide.
 */
#include "hall/manuals/ManualShop.h"

#include "frame/data/DataManager.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/guests/GuideTriggers.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {

bool ManualShop::Owned(const PropertyKungfu& manual) { return DataManager().HasKongfu(manual.ID()); }

bool ManualShop::Buy(const PropertyKungfu& manual) {
  // Ownership is tested first, so Pay is not reached for a manual already bought. A failed payment
  // records nothing.
  if (Owned(manual) || !CopperPrice::Of(manual).Pay()) return false;
  BuyKongfu(manual);
  return true;
}

bool ManualShop::BuyAfterAdvert(const PropertyKungfu& manual) {
  if (Owned(manual)) return false;
  CopperPrice::TakeAllCopper();
  BuyKongfu(manual);
  return true;
}

void ManualShop::BuyKongfu(const PropertyKungfu& manual) {
  DataManager().PutInKongfu(manual.ID());
  GuideTriggers::JudgeSatisfyEnd(GuideTriggers::kBuyManual);
}

}  // namespace wuguan
