/*
 * Runs the stall: it lays the current offers out on shelves, rerolls them, and keeps the tokens,
 * copper and prices up to date. The shelves are built once in OnInit and again after a successful
 * reroll, while OnOpen just refreshes the figures. A change of money recolours the prices without
 * rebuilding anything.
 */
#include "combat/insight/MysteryMenPanel.h"

#include "combat/insight/Ept_AoYiSellGoodsShelf.h"
#include "combat/insight/ZhenyiShop.h"
#include "frame/data/DataManager.h"
#include "frame/kit/EventCenter.h"
#include "online/shops/LimitBuyPanel.h"

namespace wuguan {

REGISTER_SCREEN(MysteryMenPanel);

void MysteryMenPanel::OnInit() {
  PopPanel = false;
  AddLifeExperienceSell();
  EventCenter::AddListener(EventType::ChangeMoney, Life(), [this] {
    LifeExperienceBarTextChange();
    RefreshCost();
  });
}

void MysteryMenPanel::ButtonAddListener() {
  OnClick("Btn_Refresh", [this] {
    // A failed reroll leaves the shelves as they are.
    if (!ZhenyiShop::Reroll()) return;
    AddLifeExperienceSell();
    Refresh();
  });
  OnClick("Btn_AddTime", [this] {
    PanelDock::OpenPanel<LimitBuyPanel>(
        {{}, PropertyPropertyType::ShuaXinLing, WhileAlive([this] { Refresh(); })});
  });
  OnClick("Btn_Draw", [this] { draw_.ShowOrHidePanel(true); });
  OnClick("Btn_Back", [this] { CloseSelf(); });
}

void MysteryMenPanel::OnOpen() {
  Refresh();
  LifeExperienceBarTextChange();
  RefreshCost();
}

void MysteryMenPanel::Refresh() {
  MyText(Find("Text_Tokens")).Format(DataManager().GetPropertyNum(PropertyPropertyType::ShuaXinLing));
  draw_.TextRefresh();
}

void MysteryMenPanel::RefreshCost() {
  for (auto* shelf : Shelves.GetInChildren<Ept_AoYiSellGoodsShelf>()) shelf->Refresh();
}

void MysteryMenPanel::AddLifeExperienceSell() {
  // Each shelf is emptied before it is recycled itself, because a shelf reused with its old cards
  // would count as full.
  for (auto* shelf : Shelves.GetInChildren<Ept_AoYiSellGoodsShelf>()) shelf->Clear();
  FactoryManager::RecycleAllChild(Shelves);
  auto offers = ZhenyiShop::Offers();
  // Pads a short list with null offers, which show as sold out: with 10 offers for 12 places, the
  // last two are marked sold.
  offers.resize(ZhenyiShop::kOffers);
  for (const PropertyZhenYiShop* offer : offers) GetEmptyPosition().Add(offer);
}

void MysteryMenPanel::LifeExperienceBarTextChange() {
  MyText(Find("Text_Copper")).Format(DataManager().GetPropertyNum(PropertyPropertyType::TongQian));
}

// Returns the first shelf with room, or adds one. With four places to a shelf, the fifth offer
// opens the second shelf.
Ept_AoYiSellGoodsShelf& MysteryMenPanel::GetEmptyPosition() {
  for (auto* shelf : Shelves.GetInChildren<Ept_AoYiSellGoodsShelf>()) {
    if (shelf->HasEmptyPosition()) return *shelf;
  }
  return FactoryManager::GetTemplateScriptSync<Ept_AoYiSellGoodsShelf>(Shelves);
}

}  // namespace wuguan
