#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class Disciple;
class PropertyEnemy;
class PropertyNPC;

// A head in its realm frame, with a name beneath it or, when vertical, down its right side.
class Ept_PropertyDisciple : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const Disciple& disciple, bool vertical = false) const;
  // These two leave the head to the caller.
  void Init(const PropertyEnemy& enemy, bool vertical = false) const;
  void Init(std::string_view name) const { ShowName(name, false); }
  // The townspeople have no card.
  void Init(const PropertyNPC&) const {}

  Image Img_People = Find("Img_People");

 private:
  void ShowName(std::string_view name, bool vertical) const;

  Image Img_Frame = Find("Img_Frame");
  Label Text_Name = Find("Text_Name");
};

}  // namespace wuguan
