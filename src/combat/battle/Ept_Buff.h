#pragma once

#include "combat/battle/PropertySkillType.h"
#include "combat/battle/Side.h"
#include "frame/ui/UIElement.h"

namespace wuguan {

// The seal of a buff, with the uses that it had left.
class Ept_Buff : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertySkillType& buff) const;
  // Adds a side's buffs to its strip. One that weakens goes to the strip of its victim.
  static void AddAll(const BySide<Node>& strips, Side owner, const std::vector<PropertySkillType>& buffs);

 private:
  Image Img_Buff = Find("Img_Buff");
  MyText Text_Times = Find("Text_Times");
};

}  // namespace wuguan
