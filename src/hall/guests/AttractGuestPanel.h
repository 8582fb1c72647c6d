#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct AttractGuestPanelData : UIPanelData {};

// Shown once the guests have thinned out: when they will flock back, and an advert that brings them now.
class AttractGuestPanel : public Panel<AttractGuestPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void FixedUpdate() override;
  // Returns the seconds left.
  double ShowCountdown() const;

  Slider Sld_AttractGuest = Find("Sld_AttractGuest");
  MyText Text_AttractGuest = Find("Text_AttractGuest");
  MyText Text_RemindTime = Find("Text_RemindTime");

  double startTime_ = 0;
};

}  // namespace wuguan
