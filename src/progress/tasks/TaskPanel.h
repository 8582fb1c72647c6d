#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// A task screen with three tabs and no behaviour of its own. Nothing opens it at present.
class TaskPanel : public Panel<> {
 public:
  using Panel::Panel;
};

}  // namespace wuguan
