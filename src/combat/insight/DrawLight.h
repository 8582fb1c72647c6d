#pragma once

#include "frame/ui/UIElement.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {

// The glow behind a drawn insight card, bound to its figure.
class DrawLight : public UIElement {
 public:
  using UIElement::UIElement;

  // Empty for a card too plain to glow.
  static std::string_view ClipOf(int quality) {
    constexpr int kOrangeFrom = 9;
    constexpr int kRedFrom = 6;
    return quality >= kOrangeFrom ? "Effect_Book_Cheng" : quality >= kRedFrom ? "Effect_Book_Hong" : "";
  }

  void Init(const PropertyZhenYi& card) {
    const std::string_view clip = ClipOf(card.GetPinZhi());
    Self().SetActive(!clip.empty());
    if (!clip.empty()) Figure(Self()).Play(clip, true);
  }
};

}  // namespace wuguan
