#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertySkill;

// A cell of the skill roulette. A tap explains its skill.
class Ept_SkillGet : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(std::string_view skillId);

 private:
  void Awake() override;
  void OnDisable() override { skill_ = nullptr; }

  const PropertySkill* skill_ = nullptr;
};

}  // namespace wuguan
