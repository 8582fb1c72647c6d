#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertyZhenYiShop;

struct ZhenYiExchangePanelData {
  const wuguan::PropertyZhenYiShop* PropertyZhenYiShop = nullptr;
  std::function<void()> DoAfterExchange;
};

// Confirms the purchase of one of the stall's offers.
class ZhenYiExchangePanel : public Panel<ZhenYiExchangePanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  void Exchange();
};

}  // namespace wuguan
