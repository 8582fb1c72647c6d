#pragma once

#include <optional>
#include <utility>

#include "frame/ui/UIElement.h"

namespace wuguan {

// The button that hurries the next guest, with its countdown. It also ends the rest that follows the sixtieth
// guest.
class AttractGuestButton : public UIElement {
 public:
  using UIElement::UIElement;

 private:
  void Awake() override;
  void Start() override;

  void Attract();
  void ShowCountdown() const;
  static void CheckRest();

  Button Btn_AttractGuest = Find("Btn_AttractGuest");
  Slider Sld_AttractGuest = Find("Sld_AttractGuest");
  MyText Text_AttractGuest = Find("Text_AttractGuest");
  Tween bounce_;
  // The whole seconds and the period on show, which the countdown writes again only when they change.
  mutable std::optional<std::pair<int, int>> shown_;
};

}  // namespace wuguan
