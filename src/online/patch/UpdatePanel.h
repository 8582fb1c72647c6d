#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A notice with one button, for a launch screen to put the patch downloader's questions on.
class UpdatePanel : public UIElement {
 public:
  using UIElement::UIElement;

  void Show(std::string_view str, std::function<void()> action) const {
    Self().SetActive(true);
    text_.SetText(str);
    button_.OnClick(std::move(action));
  }

 private:
  Label text_ = Find("Text_Notice");
  Button button_ = Find("Btn_Confirm");
};

}  // namespace wuguan
