#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertySkill;

struct SkillDetailPanelData {
  const wuguan::PropertySkill* PropertySkill = nullptr;
};

// Says what a skill does.
class SkillDetailPanel : public Panel<SkillDetailPanelData> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
};

}  // namespace wuguan
