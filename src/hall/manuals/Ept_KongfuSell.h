#pragma once

#include "frame/ui/UIElement.h"
#include "frame/ui/widgets/TextAdapt.h"

namespace wuguan {

class PropertyKungfu;

// One manual in the build menu. A tap opens its detail.
class Ept_KongfuSell : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyKungfu* manual);
  void Refresh() const;

 private:
  Image Img_Kongfu = Find("Img_Kongfu");
  Node Img_Using = Find("Img_Using");
  Node Img_Lock = Find("Img_Lock");
  Label Text_Name = Find("Text_Name");
  TextAdapt& Text_Price = Find("Text_Price").Bind<TextAdapt>();
  // Null in the spare entries that fill the list's last line.
  const PropertyKungfu* manual_ = nullptr;
};

}  // namespace wuguan
