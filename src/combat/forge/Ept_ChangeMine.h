#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A card that offers one ore for another. No screen places one.
class Ept_ChangeMine : public UIElement {
 public:
  using UIElement::UIElement;

  // An open offer can be taken and is framed; a closed one lies in shadow.
  void OpenOrCloseSell(bool open) const {
    Btn_Change.SetInteractable(open);
    for (const char* frame : {"Img_Frame", "Img_MyFrame"}) Find(frame).SetActive(open);
    for (const char* shadow : {"Img_Shadow", "Img_GetMineShadow"}) Find(shadow).SetActive(!open);
  }
  void RefreshText() const {
    if (TextRefresh) TextRefresh();
  }

  std::function<void()> TextRefresh;
  const Image Img_GetMine = Find("Img_GetMine");
  const MyText Text_GetMine = Find("Text_GetMine");
  const Image Img_MyMine = Find("Img_MyMine");
  const MyText Text_MyMine = Find("Text_MyMine");
  const Button Btn_Change = Find("Btn_Change");
};

}  // namespace wuguan
