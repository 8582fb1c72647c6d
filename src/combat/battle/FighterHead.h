#pragma once

#include "combat/battle/Fighter.h"
#include "frame/ui/UIElement.h"

namespace wuguan {

// A framed head with the name beneath it, and the fighter's element at its corner.
class FighterHead : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const Fighter& fighter) const;
  // Somebody without an element, such as a hall's master.
  void Init(std::string_view head, std::string_view name) const;
  void SetGrey(bool grey) const;

 private:
  Image Img_People = Find("Img_People");
  Image Img_Frame = Find("Img_Frame");
  Image Img_Wuxing = Find("Img_Wuxing");
  Label Text_Name = Find("Text_Name");
};

// Stamps "won" or "lost" on a result image.
void ShowVerdict(const Image& stamp, bool won);
// The same, coming down from above.
Tween StampVerdict(const Image& stamp, bool won);

}  // namespace wuguan
