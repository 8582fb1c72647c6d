#pragma once

#include "frame/ui/UIElement.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertyEquipment;

// The item cell: an item's picture, frame, name and count. Take one from the pool, or bind it to an
// Ept_PropertyGot of a template. Ids are as the tables store them.
class Ept_PropertyGot : public UIElement {
 public:
  using UIElement::UIElement;

  // These two leave the count as it is.
  void Init(const std::string& id);
  void Init(const PropertyEquipment& equipment);
  // `white` is for names on a dark ground.
  void Init(const PropertyType& stack, bool white = false);

  // An item's picture; null when it has none.
  static const Sprite* GetSprite(const std::string& id);
  static const Sprite* GetSprite(const PropertyType& stack) { return GetSprite(stack.PropertyID); }

  // The decoded id of the item shown.
  int Index1 = 0;

  const Image Img_Property = Find("Img_Property");
  const Image Img_Frame = Find("Img_Frame");
  const Image Img_Bg = Find("Img_Bg");
  const MyText Text_Property = Find("Text_Property");
  const MyText Text_PropertyNum = Find("Text_PropertyNum");
  const Figure Img_Light = Find("Img_Light");

 private:
  void ShowGrade(const std::string& id) const;
};

}  // namespace wuguan
