/*
 * Shows a manual's picture, effect and terms, and sells it for copper or for an advert. OnOpen
 * draws the details, sets the buy button and, for a manual not yet owned, offers the advert;
 * OnClose withdraws that offer. Both ways of buying end in ShowBought, which redraws the menu's
 * entries and closes the screen.
 */
#include "hall/manuals/KongfuDetailPanel.h"

#include "frame/ui/PanelDock.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/facilities/PurchaseSheet.h"
#include "hall/manuals/ManualShop.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {

REGISTER_SCREEN(KongfuDetailPanel);

void KongfuDetailPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void KongfuDetailPanel::OnOpen() {
  const PropertyKungfu* manual = Data().Kungfu;
  if (!manual) return;
  ShowBuildingDetail(*manual);
  // For an owned manual a tap only closes the screen, with no second payment. A failed Buy leaves
  // it open, so the advert can still be taken.
  Btn_Buy.OnClick([manual] {
    if (ManualShop::Owned(*manual) || ManualShop::Buy(*manual)) ShowBought();
  });
  if (ManualShop::Owned(*manual)) return;
  PurchaseSheet::OfferAdvert(CopperPrice::Of(*manual), [manual] {
    if (ManualShop::BuyAfterAdvert(*manual)) ShowBought();
  });
}

void KongfuDetailPanel::OnClose() { PurchaseSheet::WithdrawOffer(); }

void KongfuDetailPanel::ShowBuildingDetail(const PropertyKungfu& manual) const {
  const bool owned = ManualShop::Owned(manual);
  Image_DetailPanelSprite.SetSprite(manual.KongfuSpriteName());
  Text_DetailPanelName.SetText(manual.Name());
  Text_KongfuEffect.Format(manual.GetDuaration(), manual.GetGet());
  PurchaseSheet::ShowTerms(Text_KongfuCondition, CopperPrice::Of(manual), owned);
  Text_Buy.Text(owned ? 0 : 1);
  // Short of reputation, the button is grey; short of copper only, it still acts, since an advert may help.
  Btn_Buy.SetLook(owned || !CopperPrice::Of(manual).Unlocked() ? "grey" : "red");
}

void KongfuDetailPanel::ShowBought() {
  if (const auto* menu = PanelDock::GetOpenPanel<MenuPanel>()) menu->RefreshManuals();
  PanelDock::ClosePanel(TypeName<KongfuDetailPanel>());
}

}  // namespace wuguan
