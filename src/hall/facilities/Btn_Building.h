#pragma once

#include "frame/ui/UIElement.h"
#include "frame/ui/widgets/TextAdapt.h"

namespace wuguan {

class PropertySheShi;

// One level of a slot in the build menu. A tap opens its detail.
class Btn_Building : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertySheShi& row);
  const PropertySheShi* Row() const { return row_; }

 private:
  Image Img_Building = Find("Img_Building");
  Node Img_Using = Find("Img_Using");
  Node Img_Unlock = Find("Img_Unlock");
  Node Img_Lock = Find("Img_Lock");
  MyText Text_Level = Find("Text_Level");
  TextAdapt& Text_Price = Find("Text_Price").Bind<TextAdapt>();
  const PropertySheShi* row_ = nullptr;
};

}  // namespace wuguan
