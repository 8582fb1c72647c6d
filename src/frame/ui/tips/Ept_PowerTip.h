#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// Counts a power from its old value to its new one, then hides.
class Ept_PowerTip : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(int nowPower, int changePower);

 private:
  MyText Text_ChangePower = Find("Text_ChangePower");
  MyText Text_NowPower = Find("Text_NowPower");
  Tween sequence_;
};

}  // namespace wuguan
