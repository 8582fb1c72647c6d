#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// The developer panel. It opens on the title screen and leaves the enter button free, so it can be taken
// along into the hall. A control whose service has not started yet does nothing.
class TestPanel : public Panel<> {
 public:
  using Panel::Panel;

  void Test() { CloseSelf(); }
  // Whether the installation's settings show the panel's button on the title screen.
  static bool Enabled();

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  // Gives the button a handler that closes the panel afterwards.
  void OnClickAndClose(std::string_view button, std::function<void()> action);

  Toggle Tog_AddPepple = Find("Tog_AddPepple");
  Toggle Tog_SeeAd = Find("Tog_SeeAd");
  TextField IF_AddProperty = Find("IF_AddProperty");
  MyText Text_Language = Find("Btn_ChangeLanguage/Text_Label");
  Node Ept_ClearConfirm = Find("Ept_ClearConfirm");
};

}  // namespace wuguan
