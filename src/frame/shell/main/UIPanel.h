#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan::BrisvaneMartialClub {

// The host of the main screen. It stays open, below every other panel.
class UIPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override;
  void OnOpen() override { Self().SetAsFirstSibling(); }
};

}  // namespace wuguan::BrisvaneMartialClub
