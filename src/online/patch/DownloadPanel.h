#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct DownloadPanelData : UIPanelData {
  // In megabytes.
  float Size = 0;
  std::function<void()> DoAfterClick;
};

// Tells the size of a patch and lets the player start its download, once.
class DownloadPanel : public Panel<DownloadPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  MyText Text_FileSize = Find("Text_FileSize");
  Button Btn_Download = Find("Btn_Download");
};

}  // namespace wuguan
