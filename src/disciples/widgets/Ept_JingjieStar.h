#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// One star of a realm: gold for the first five realms, red for the rest.
class Ept_JingjieStar : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(bool first) const { Image(Self()).SetSprite(first ? "Img_Star1" : "Img_Star2"); }

  static void ShowRealm(const Node& row, int realm) {
    constexpr int kStarsInRow = 5;
    const bool first = realm <= kStarsInRow;
    FactoryManager::RecycleAllChild(row);
    for (int left = first ? realm : realm - kStarsInRow; left > 0; --left) {
      FactoryManager::GetTemplateScriptSync<Ept_JingjieStar>(row).Init(first);
    }
  }
};

}  // namespace wuguan
