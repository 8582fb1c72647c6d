#include "hall/facilities/PurchaseSheet.h"

#include "frame/ui/PanelDock.h"
#include "online/adverts/SeeAdPanel.h"

namespace wuguan {

void PurchaseSheet::ShowTerms(const MyText& label, CopperPrice price, bool owned) {
  const auto figure = [owned](int number, bool met) {
    return owned || met ? std::to_string(number) : FixedText("PurchaseSheet.Short", number);
  };
  label.Format(figure(price.UnlockHonor, price.Unlocked()), figure(price.Cost, price.Affordable()));
}

void PurchaseSheet::OfferAdvert(CopperPrice price, std::function<void()> reward) {
  if (!price.NeedAd()) return;
  PanelDock::OpenPanel<SeeAdPanel>(
      {.Condition = [price] { return price.CheckReputation(); }, .Click = std::move(reward)});
}

void PurchaseSheet::WithdrawOffer() { PanelDock::ClosePanel(TypeName<SeeAdPanel>()); }

}  // namespace wuguan
