/*
 * Holds up to four places in a row, counted by the children of Goods, so no separate tally has to
 * be kept in step.
 */
#pragma once

#include "combat/insight/Ept_AoYiSell.h"

namespace wuguan {

// One shelf of the stall.
class Ept_AoYiSellGoodsShelf : public UIElement {
 public:
  static constexpr int kPlaces = 4;
  using UIElement::UIElement;

  // A sold-out place is a child too, so it takes up room like a card for sale.
  bool HasEmptyPosition() const { return Goods.ChildCount() < kPlaces; }
  void Add(const PropertyZhenYiShop* offer) {
    FactoryManager::GetTemplateScriptSync<Ept_AoYiSell>(Goods).Init(offer);
  }
  void Clear() { FactoryManager::RecycleAllChild(Goods); }
  void Refresh() {
    for (Ept_AoYiSell* card : Goods.GetInChildren<Ept_AoYiSell>()) card->Refresh();
  }

 private:
  Node Goods = Find("Goods");
};

}  // namespace wuguan
