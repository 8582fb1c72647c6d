#pragma once

#include <functional>

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct GuideTalkingPanelData {
  std::string Group;  // as the tutorial's table stores it
  std::function<void()> TalkClose;
  // For a talk about something in the hall, which the words at the foot of the screen would cover.
  bool AtTop = false;
};

// One talk of the tutorial. It can be neither skipped nor left.
class GuideTalkingPanel : public Panel<GuideTalkingPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnOpen() override;
};

}  // namespace wuguan
