#pragma once

#include <functional>

#include "frame/ui/UIElement.h"

namespace wuguan {

// A popup with one task's details and a button that claims it or leads to it. No screen shows it at present.
class Trans_WillTask1 : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(std::string_view describe, std::string_view target, std::string_view portrait, bool finished,
            std::function<void()> action) const {
    Label(Find("Text_Describe")).SetText(describe);
    Label(Find("Text_Target")).SetText(target);
    Image(Find("Img_Portrait")).SetSprite(portrait);
    MyText(Find("Btn_Get/Text_Label")).Text(finished ? 0 : 1);
    OnClick("Btn_Get", [self = Self(), action = std::move(action)] {
      self.SetActive(false);
      if (action) action();
    });
    Self().SetActive(true);
  }
};

}  // namespace wuguan
