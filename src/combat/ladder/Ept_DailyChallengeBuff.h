#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyQiecuoBuff;

// The card of a ladder buff.
class Ept_DailyChallengeBuff : public UIElement {
 public:
  using UIElement::UIElement;

  // `level` is how many of it are held. Without a handler the card cannot be pressed.
  void Init(const PropertyQiecuoBuff& row, int level, std::function<void()> onTap = {}) const;
  void SetChosen(bool chosen) const { Ept_Choice.SetActive(chosen); }

 private:
  Image Img_Buff = Find("Img_Buff");
  MyText Text_Buff = Find("Text_Buff");
  Button Btn_Click = Find("Btn_Click");
  Node Ept_Choice = Find("Ept_Choice");
};

}  // namespace wuguan
