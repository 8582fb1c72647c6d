#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// A fixed page on which element counters which.
class WuXingKeZhiDesPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
};

}  // namespace wuguan
