// A newly hired ranger's first words.
#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertyXiaKe;

struct RangerBuySuccessPanelData {
  // Ept_Ranger passes the row of the ranger just hired. OnOpen reads it once, and closes the
  // screen at once if it is null.
  const PropertyXiaKe* XiaKe = nullptr;
};

class RangerBuySuccessPanel : public Panel<RangerBuySuccessPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  Image Img_Dizi = Find("Img_Dizi");
  Label Text_Name = Find("Text_Name");
  MyText Text_Talk = Find("Text_Talk");
};

}  // namespace wuguan
