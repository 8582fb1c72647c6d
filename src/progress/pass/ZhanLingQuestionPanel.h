#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// Explains the battle pass.
class ZhanLingQuestionPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
};

}  // namespace wuguan
