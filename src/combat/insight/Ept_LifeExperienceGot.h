#pragma once

#include "combat/insight/DrawLight.h"
#include "disciples/widgets/Ept_PropertySkill.h"

namespace wuguan {

// A drawn card in the list of rewards.
class Ept_LifeExperienceGot : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyZhenYi& card) {
    Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(card);
    Find("DrawLight").Bind<DrawLight>().Init(card);
  }
};

}  // namespace wuguan
