/*
 * Fills one shop cell from a table row and wires its button to PurchaserSystem, whose callback
 * hides the doubled mark after a purchase.
 */
#include "online/shops/Ept_PayYuanBao.h"

#include <fmt/format.h>

#include "online/shops/PurchaserSystem.h"
#include "tables/shop/PropertyIapShop.h"

namespace wuguan {

void Ept_PayYuanBao::Init(const PropertyIapShop& iapShop, bool first) {
  const int tier = iapShop.GetID();
  SetFirst(first);
  Text_Name.SetText(iapShop.Name());
  Text_Property.Format(iapShop.GetCount());
  // Tier 1 borrows another sprite; tier 3, for example, takes "Ingot_3".
  Img_Property.SetSprite(tier == 1 ? "Property_2" : fmt::format("Ingot_{}", tier));
  Btn_Pay.OnClick([this, tier] {
    PurchaserSystem::Instance().BuyConsumable(tier, WhileAlive([this] { SetFirst(false); }));
  });
}

}  // namespace wuguan
