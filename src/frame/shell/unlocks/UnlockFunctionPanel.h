#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct UnlockFunctionPanelData : UIPanelData {
  // Rows of the function-unlock table.
  std::vector<int> Ids;
};

// Announces the functions that a new reputation level has opened.
class UnlockFunctionPanel : public Panel<UnlockFunctionPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  Figure SkeletonAnim = Find("SkeletonAnim");
  MyText Text_Function = Find("Text_Function");
};

}  // namespace wuguan
