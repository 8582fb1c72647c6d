/*
 * Fills one place on the shelves and turns it into a sold-out mark once its card has been bought.
 */
#include "combat/insight/Ept_AoYiSell.h"

#include "combat/insight/ZhenYiExchangePanel.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/insight/PropertyZhenYi.h"
#include "tables/insight/PropertyZhenYiShop.h"

namespace wuguan {

void Ept_AoYiSell::Awake() {
  OnClick("Btn_Buy", [this] {
    // After the purchase the callback runs Init without an offer, which switches this same place
    // to sold out.
    PanelDock::OpenPanel<ZhenYiExchangePanel>({offer_, WhileAlive([this] { Init(); })});
  });
}

void Ept_AoYiSell::Init(const PropertyZhenYiShop* offer) {
  const PropertyZhenYi* card = offer ? PropertyZhenYiManager::Load().Find(offer->ZhenYiD()) : nullptr;
  // An offer whose card is not in the table counts as no offer, so Refresh can take a non-null
  // offer_ to mean that a price is on show.
  offer_ = card ? offer : nullptr;
  Find("Btn_Buy").SetActive(card != nullptr);
  Find("Img_SoldOut").SetActive(!card);
  if (card) Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*card);
  Refresh();
}

void Ept_AoYiSell::Refresh() {
  if (offer_) Find("Text_Cost").Bind<TextAdapt>().Show(offer_->CostPropertyID(), offer_->GetCost());
}

}  // namespace wuguan
