// The shrine keeper's offer of one more place at the prayer, for an advert.
#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class LunvaleNiangPraySeeAdPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Accept();
};

}  // namespace wuguan
