#pragma once

#include "frame/ui/UIElement.h"
#include "tables/insight/PropertyZhenYi.h"

namespace wuguan {

// A plain insight card: its seal and its name.
class Ept_LifeExperienceDraw : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyZhenYi& card) {
    Image(Find("Img_Card")).SetSprite(card.GetSprite());
    Label(Find("Text_Name")).SetText(card.Name());
  }
};

}  // namespace wuguan
