#pragma once

#include "frame/ui/PanelDock.h"

namespace wuguan {

// A screen that its close button and a tap beside it both close.
template <class OpenData = UIPanelData>
class Popup : public Panel<OpenData> {
 public:
  using Panel<OpenData>::Panel;

 protected:
  void OnInit() override {
    CloseOn("Btn_Back");
    CloseOn("Btn_Close");
  }
  void CloseOn(std::string_view button) {
    this->OnClick(button, [this] { this->CloseSelf(); });
  }
};

}  // namespace wuguan
