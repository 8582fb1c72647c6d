#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// Sells the next reading slot.
class ZhenyiPositionUnlockPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace wuguan
