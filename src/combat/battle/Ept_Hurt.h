#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A damage number that leaps out, drifts away and returns to its pool.
class Ept_Hurt : public UIElement {
 public:
  using UIElement::UIElement;

  // It drifts to the right, or to the left when mirrored.
  void Init(int value, bool mirrored) const;

 private:
  MyText Text_Hurt = Find("Text_Hurt");
};

}  // namespace wuguan
