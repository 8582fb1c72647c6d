// The farmer's offer to hurry every plot and vat for an advert, a number of times a day.
#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class FarmlandSeeAdPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Accept();

  Figure SpineAnim = Find("SpineAnim");
  MyText Text_Dialogue = Find("Text_Dialogue");
};

}  // namespace wuguan
