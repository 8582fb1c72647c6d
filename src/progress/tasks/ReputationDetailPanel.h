#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

// What the hall's reputation level grants.
class ReputationDetailPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
