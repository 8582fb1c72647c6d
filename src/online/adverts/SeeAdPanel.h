#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct SeeAdPanelData : UIPanelData {
  // Whether the offer may be taken now. It tells the player itself when it may not.
  std::function<bool()> Condition;
  // The reward. It runs even if every screen has closed by then.
  std::function<void()> Click;
};

// Offers to make up a shortfall for an advert. It is a strip below a detail sheet, which stays usable.
class SeeAdPanel : public Panel<SeeAdPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void PlayOpenMusic() override {}

  void TakeOffer();
};

}  // namespace wuguan
