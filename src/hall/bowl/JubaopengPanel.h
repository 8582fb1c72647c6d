#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// Empties the treasure bowl, for twice the money after an advert.
class JubaopengPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  static void Claim(int times);

  Image Img_Bowl = Find("Img_Bowl");
  MyText Text_JubaopengMoney = Find("Text_JubaopengMoney");
  MyText Text_Time = Find("Text_Time");
};

}  // namespace wuguan
