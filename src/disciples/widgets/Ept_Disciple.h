#pragma once

#include "disciples/widgets/Ept_PropertyDisciple.h"

namespace wuguan {

// A disciple's card: head, name, aptitude, element, level and luck. A tap opens the disciple's screen, unless
// the owner gives the card another handler with OnTap.
class Ept_Disciple : public UIElement {
 public:
  using UIElement::UIElement;

  // `embattled`: the formation in use, which the owner reads once for all its cards.
  void Init(Disciple& disciple, const std::vector<std::string>& embattled);
  // Lasts until the next Init.
  void OnTap(std::function<void()> handler) const { Button(Self()).OnClick(std::move(handler)); }
  // Null before the first Init.
  Disciple* GetDisciple() const { return disciple_; }
  // The id of the disciple that the card showed last; empty before the first Init.
  const std::string& ShownId() const { return shownId_; }

  // 1 when the disciple stands in the formation in use, else 0.
  int Index1 = 0;

 private:
  Disciple* disciple_ = nullptr;
  std::string shownId_;
  Ept_PropertyDisciple& head_ = Find("Ept_PropertyDisciple").Bind<Ept_PropertyDisciple>();
  Label Text_PinZhi = Find("Text_PinZhi");
  Image Img_PinZhiFrame = Find("Img_PinZhiFrame");
  Image Img_Wuxing = Find("Img_Wuxing");
  MyText Text_Lucky = Find("Text_Lucky");
  MyText Text_Level = Find("Text_Level");
  Node Img_On = Find("Img_On");
};

}  // namespace wuguan
