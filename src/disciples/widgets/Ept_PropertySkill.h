#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertySkill;
class PropertyTalent;
class PropertyZhenYi;

// The seal of a skill, a talent or an insight card, with its name beneath.
class Ept_PropertySkill : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyZhenYi& card) const;
  void Init(const PropertySkill& skill) const;
  void Init(const PropertyTalent& talent) const;
  // A caption under no seal.
  void Init(std::string_view text) const { Show("image_empty", text); }
  void Show(std::string_view sprite, std::string_view text) const;

  Image Img_Icon = Find("Img_Icon");

 private:
  Label Text_Name = Find("Text_Name");
};

}  // namespace wuguan
