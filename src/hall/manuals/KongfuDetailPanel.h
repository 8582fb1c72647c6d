#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertyKungfu;

struct KongfuDetailPanelData : UIPanelData {
  const PropertyKungfu* Kungfu = nullptr;
};

// Shows one manual, and buys it.
class KongfuDetailPanel : public Panel<KongfuDetailPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowBuildingDetail(const PropertyKungfu& manual) const;
  // Closes this screen, and marks the manual in the menu behind it.
  static void ShowBought();

  Image Image_DetailPanelSprite = Find("Image_DetailPanelSprite");
  Label Text_DetailPanelName = Find("Text_DetailPanelName");
  MyText Text_KongfuEffect = Find("Text_KongfuEffect");
  MyText Text_KongfuCondition = Find("Text_KongfuCondition");
  Button Btn_Buy = Find("Btn_Buy");
  MyText Text_Buy = Find("Text_Buy");
};

}  // namespace wuguan
