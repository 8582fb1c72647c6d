/*
 * Shows one offer with its effect, reading time and price, and buys it on request. After a
 * purchase it first tells the opener, then has the stall recolour its prices, and closes last.
 */
#include "combat/insight/ZhenYiExchangePanel.h"

#include "combat/insight/MysteryMenPanel.h"
#include "combat/insight/ZhenyiQueue.h"
#include "combat/insight/ZhenyiShop.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/insight/PropertyZhenYiShop.h"

namespace wuguan {

REGISTER_SCREEN(ZhenYiExchangePanel);

void ZhenYiExchangePanel::ButtonAddListener() {
  OnClick("Btn_Exchange", [this] { Exchange(); });
  for (const char* button : {"Btn_GiveUp", "Btn_Back", "Btn_Close"}) OnClick(button, [this] { CloseSelf(); });
}

void ZhenYiExchangePanel::OnOpen() {
  const PropertyZhenYiShop* offer = Data().PropertyZhenYiShop;
  const PropertyZhenYi* card = offer ? PropertyZhenYiManager::Load().Find(offer->ZhenYiD()) : nullptr;
  // Without a card the widgets are left untouched.
  if (!card) return;
  const auto effect = ZhenyiQueue::Effect::Of(*card);
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*card);
  MyText(Find("Text_Effect")).Text(MakeTextArguments(effect.Value), effect.Variant());
  MyText(Find("Text_Time")).Format(card->GetTime());
  Find("Text_Cost").Bind<TextAdapt>().Show(offer->CostPropertyID(), offer->GetCost());
}

void ZhenYiExchangePanel::Exchange() {
  // The offer is tested before it is dereferenced. A purchase that fails keeps the panel open and
  // runs no callback.
  if (!Data().PropertyZhenYiShop || !ZhenyiShop::Buy(*Data().PropertyZhenYiShop)) return;
  if (Data().DoAfterExchange) Data().DoAfterExchange();
  // The stall may not be open. When it is, its other prices are coloured anew, since the purchase
  // has changed what is owned.
  if (auto* stall = PanelDock::GetOpenPanel<MysteryMenPanel>()) stall->RefreshCost();
  CloseSelf();
}

}  // namespace wuguan
