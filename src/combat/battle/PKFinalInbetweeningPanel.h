#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

struct PKFinalInbetweeningPanelData {
  bool Win = false;
};

// The title that announces how a fight ended.
class PKFinalInbetweeningPanel : public Panel<PKFinalInbetweeningPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;

  Figure Fig_Title = Find("Fig_Title");
  MyText Text_Advice = Find("Text_Advice");
};

}  // namespace wuguan
