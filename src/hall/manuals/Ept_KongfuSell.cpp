/*
 * Fills one manual's entry and redraws its state: the owned mark, the lock and the price. Init
 * sets what stays fixed and ends in Refresh, which can be called again alone after a purchase.
 */
#include "hall/manuals/Ept_KongfuSell.h"

#include "frame/ui/PanelDock.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/manuals/KongfuDetailPanel.h"
#include "hall/manuals/ManualShop.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {

void Ept_KongfuSell::Init(const PropertyKungfu* manual) {
  manual_ = manual;
  Img_Kongfu.SetSprite(manual->KongfuSpriteName());
  Text_Name.SetText(manual->Name());
  Button(Self()).OnClick([manual] { PanelDock::OpenPanel<KongfuDetailPanel>({.Kungfu = manual}); });
  Refresh();
}

void Ept_KongfuSell::Refresh() const {
  if (!manual_) return;
  const bool owned = ManualShop::Owned(*manual_);
  Img_Using.SetActive(owned);
  // Ownership outranks the terms, so an owned manual shows no lock whatever the reputation is.
  Img_Lock.SetActive(!owned && !CopperPrice::Of(*manual_).Unlocked());
  Text_Price.Self().SetActive(!owned);
  Text_Price.Show(PropertyPropertyType::TongQian, manual_->GetCost(), true);
}

}  // namespace wuguan
