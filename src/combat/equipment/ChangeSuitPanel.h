#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class Disciple;

struct ChangeSuitPanelData {
  wuguan::Disciple* Disciple = nullptr;
};

// Dresses a disciple in a whole suit at once.
class ChangeSuitPanel : public Panel<ChangeSuitPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Content}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  Node Content = Find("Content");
};

}  // namespace wuguan
