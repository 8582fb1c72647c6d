#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The two sound switches.
class SettingPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  Toggle Tog_MusicBgm = Find("Tog_MusicBgm");
  Toggle Tog_MusicEffect = Find("Tog_MusicEffect");
};

}  // namespace wuguan
