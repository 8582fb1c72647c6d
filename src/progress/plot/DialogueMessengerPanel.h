#pragma once

#include "frame/ui/PanelKit.h"
#include "frame/ui/UIPanel.h"
#include "tables/plot/PropertyMainPlot.h"

namespace wuguan {

struct DialogueMessengerPanelData {
  const wuguan::PropertyMainPlot* PropertyMainPlot = nullptr;
};

// The messenger who announces a level of the main plot, and leads into its talks and its fight.
class DialogueMessengerPanel : public Panel<DialogueMessengerPanelData> {
 public:
  static constexpr GameFunction kFunction = GameFunction::Plot;

  using Panel::Panel;

  // Opens the screen, through the gate, for the level that is due. After the last one she only says so.
  static void OpenCurrent();

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
