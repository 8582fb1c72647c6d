#pragma once

#include "combat/battle/FighterHead.h"

namespace wuguan {

// What every card of a fighter shows: the head, the aptitude, the focus and the power.
class FighterCard : public UIElement {
 public:
  using UIElement::UIElement;

 protected:
  void Show(const Fighter& fighter) const;

 private:
  FighterHead& Ept_Head = Find("Ept_Head").Bind<FighterHead>();
  Image Img_PinZhiFrame = Find("Img_PinZhiFrame");
  Label Text_PinZhi = Find("Text_PinZhi");
  Image Img_Focus = Find("Img_Focus");
  MyText Text_Power = Find("Text_Power");
  MyText Text_Lucky = Find("Text_Lucky");
};

}  // namespace wuguan
