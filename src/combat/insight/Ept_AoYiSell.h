#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyZhenYiShop;

// A place on the stall's shelves: a card with its price, or the mark that it is sold.
class Ept_AoYiSell : public UIElement {
 public:
  using UIElement::UIElement;

  // Sold out without an offer.
  void Init(const PropertyZhenYiShop* offer = nullptr);
  // Colours the price by what is owned now.
  void Refresh();

 private:
  void Awake() override;

  const PropertyZhenYiShop* offer_ = nullptr;
};

}  // namespace wuguan
