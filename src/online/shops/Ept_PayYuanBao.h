#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyIapShop;

// One tier of the premium shop.
class Ept_PayYuanBao : public UIElement {
 public:
  using UIElement::UIElement;

  // `first` says that the tier's doubled first claim is still to come.
  void Init(const PropertyIapShop& iapShop, bool first);

 private:
  void SetFirst(bool first) const { Ept_Double.SetActive(first); }

  Button Btn_Pay = Find("Btn_Pay");
  Node Ept_Double = Find("Ept_Double");
  MyText Text_Name = Find("Text_Name");
  MyText Text_Property = Find("Text_Property");
  Image Img_Property = Find("Img_Property");
};

}  // namespace wuguan
