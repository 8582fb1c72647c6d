#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The two sound switches and the choice of script.
class SettingPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void ShowLanguage();

  Toggle Tog_MusicBgm = Find("Tog_MusicBgm");
  Toggle Tog_MusicEffect = Find("Tog_MusicEffect");
  MyText Text_Language = Find("Btn_ChangeLanguage/Text_Label");
};

}  // namespace wuguan
