#pragma once

#include "frame/ui/UIElement.h"
#include "persistence/values/MineGameGridType.h"

namespace wuguan {

// One cell of the dig game's field.
class Ept_MineGameGrid : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const MineGameGridType& cell, std::function<void()> dig, std::function<void()> enterPortal) const;
  Tween BreakSoil() const;
  // The chest comes up, and leaves the portal in its place.
  Tween RaiseTreasure(float seconds) const;

 private:
  Image Img_Soil = Find("Img_Soil");
  Node Img_Treasure = Find("Img_Treasure");
  Button Btn_Portal = Find("Btn_Portal");
};

}  // namespace wuguan
