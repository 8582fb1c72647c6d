#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

// Everything that the hall owns: its items, then its equipment. Only the rows in view are made.
class BagPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Find("Content")}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  MoveScrollRect& Cells = Find("Cells").Bind<MoveScrollRect>();
};

}  // namespace wuguan
