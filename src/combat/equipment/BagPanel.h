#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// Everything that the hall owns: its items, then its equipment.
class BagPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Content}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  Node Content = Find("Content");
};

}  // namespace wuguan
