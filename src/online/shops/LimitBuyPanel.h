#pragma once

#include "frame/ui/UIPanel.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

struct LimitBuyPanelData : UIPanelData {
  PropertyPropertyType Type = PropertyPropertyType::XingXiaLing;
  // Redraws the screen that spends the token, when the shop closes. Pass it through WhileAlive.
  std::function<void()> Redraw = {};
};

// The shop of one daily-limited token.
//
//   PanelDock::OpenPanel<LimitBuyPanel>({{}, PropertyPropertyType::XinZhi, WhileAlive([this] { Refresh();
//   })});
class LimitBuyPanel : public Panel<LimitBuyPanelData> {
 public:
  using Panel::Panel;

  void Refresh() const;

 private:
  void ButtonAddListener() override;
  void OnOpen() override { Refresh(); }
  void OnClose() override;

  MyText Text_Owned = Find("Text_Owned");
};

}  // namespace wuguan
