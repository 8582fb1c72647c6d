/*
 * Writes a price's two requirements into a label, and opens or closes the advert panel that can
 * stand in for part of the price.
 */
#include "hall/facilities/PurchaseSheet.h"

#include "frame/ui/PanelDock.h"
#include "online/adverts/SeeAdPanel.h"

namespace wuguan {

void PurchaseSheet::ShowTerms(const MyText& label, CopperPrice price, bool owned) {
  // The variants mark nothing, the reputation, the copper, and both.
  const int lacking = (price.Unlocked() ? 0 : 1) + (price.Affordable() ? 0 : 2);
  // Enough reputation but too little copper gives 0 + 2, variant 2; an owned thing takes variant 0
  // whatever is lacking.
  label.Text(MakeTextArguments(price.UnlockHonor, price.Cost), owned ? 0 : lacking);
}

void PurchaseSheet::OfferAdvert(CopperPrice price, std::function<void()> reward) {
  if (!price.NeedAd()) return;
  PanelDock::OpenPanel<SeeAdPanel>(
      {.Condition = [price] { return price.CheckReputation(); }, .Click = std::move(reward)});
}

void PurchaseSheet::WithdrawOffer() { PanelDock::ClosePanel(TypeName<SeeAdPanel>()); }

}  // namespace wuguan
