// Three hearts that rise, one after another, beside a ranger who is pleased.
#pragma once

#include <array>

#include "frame/ui/UIElement.h"

namespace wuguan {

class HeartUp : public UIElement {
 public:
  using UIElement::UIElement;

  void PlayAnim();

 private:
  // Hearts that a close cut short do not wait, half risen, for the next open.
  void OnDisable() override;

  struct Heart {
    Node node;
    Vec2 start = node.Position();
  };

  std::array<Heart, 3> hearts_{{{Find("Img_Heart1")}, {Find("Img_Heart2")}, {Find("Img_Heart3")}}};
  Tween move_;
};

}  // namespace wuguan
