#pragma once

#include "frame/ui/UIPanel.h"
#include "persistence/values/ZhenyiLearn.h"

namespace wuguan {

class Disciple;
class PropertyZhenYi;

struct ZhenyiLearnPanelData {
  const wuguan::PropertyZhenYi* PropertyZhenYi = nullptr;
  wuguan::Disciple* Disciple = nullptr;
  wuguan::ZhenyiLearn ZhenyiLearn;
};

// Shows what a finished reading brings, and collects it.
class ZhenyiLearnPanel : public Panel<ZhenyiLearnPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
