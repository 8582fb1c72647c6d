#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace wuguan {

// The latest lines of the log, over everything else, for a developer who has no terminal.
class ConsoleOverlay : public Component {
 public:
  using Component::Component;

  static void Show();

 private:
  void Awake() override;
  void Refresh();

  ScrollView Lines = Find("Lines");
  Label Text_Log = Find("Text_Log");
};

}  // namespace wuguan
