// A ranger's entry in the build menu: who it is, what it does and what it asks.
#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyXiaKe;

class Ept_Ranger : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyXiaKe* row);

 private:
  Label Text_Ranger = Find("Text_Ranger");
  Label Text_Talent = Find("Text_Talent");
  MyText Text_BuyCondition = Find("Text_BuyCondition");
  Button Btn_Buy = Find("Btn_Buy");
  Node Img_Hired = Find("Img_Hired");
  Figure People = Find("People");
};

}  // namespace wuguan
