#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertySheShi;

struct BuildingDetailPanelData : UIPanelData {
  const PropertySheShi* Row = nullptr;
};

// Shows one facility level, and buys it or puts it in use.
class BuildingDetailPanel : public Panel<BuildingDetailPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowBuildingDetail(const PropertySheShi& row) const;
  void ShowEffect(const PropertySheShi& row) const;
  void BuyOrUse(const PropertySheShi& row);
  // Closes this screen and the menu, so that the player sees the facility appear.
  static void HideBuildingDetail();

  Image Image_BuildingSprite = Find("Image_BuildingSprite");
  Label Text_BuildingName = Find("Text_BuildingName");
  MyText Text_BuildingEffect = Find("Text_BuildingEffect");
  MyText Text_BuildingCondition = Find("Text_BuildingCondition");
  Button Btn_Buy = Find("Btn_Buy");
  MyText Text_Buy = Find("Text_Buy");
};

}  // namespace wuguan
