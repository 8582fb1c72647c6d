#pragma once

namespace wuguan {

class PropertyKungfu;

// The sale of kung-fu manuals, each of which is bought once.
class ManualShop {
 public:
  static bool Owned(const PropertyKungfu& manual);

  // Both are false, and take nothing, when the manual is owned already. Buy also tells the player what is
  // lacking. The advert's reward takes all copper.
  static bool Buy(const PropertyKungfu& manual);
  static bool BuyAfterAdvert(const PropertyKungfu& manual);

 private:
  static void BuyKongfu(const PropertyKungfu& manual);
};

}  // namespace wuguan
