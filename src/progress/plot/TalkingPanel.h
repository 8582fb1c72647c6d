#pragma once

#include <functional>

#include "frame/ui/UIPanel.h"
#include "progress/talk/TalkPage.h"
#include "tables/plot/PropertyMainPlot.h"

namespace wuguan {

struct TalkingPanelData {
  const PropertyMainPlot* MainPlot = nullptr;
  // Runs when the talk has been read or skipped, but not when it is left.
  std::function<void()> TalkClose;
  bool BeforeFight = true;
};

// One talk of the main plot. Its page is stored at every turn, so a talk that is left resumes there.
class TalkingPanel : public Panel<TalkingPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void OnClose() override;

  TalkPage& page_ = Find("TalkPage").Bind<TalkPage>();
};

}  // namespace wuguan
