#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct PkPanelGiveUpConfirmPanelData {
  std::function<void()> DoAfterConfirm;
};

// Asks whether to give a fight up.
class PkPanelGiveUpConfirmPanel : public Panel<PkPanelGiveUpConfirmPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
};

}  // namespace wuguan
