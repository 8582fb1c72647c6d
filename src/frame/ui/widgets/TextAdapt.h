#pragma once

#include "frame/ui/UIElement.h"
#include "tables/core/PropertyPropertyType.h"

namespace wuguan {

// A price with its icon, red when the player owns less. Bind it to a TextAdapt of a template, which keeps the
// icon as high as the text.
class TextAdapt : public Component {
 public:
  using Component::Component;

  // `black` is for a light ground.
  void Show(PropertyPropertyType kind, int num, bool black) const;
  // By stored item id, for a light ground.
  void Show(const std::string& id, int num) const { Show(id, num, true); }

  const MyText Text = Self();
  const Image Icon = Self().Child(0);

 private:
  void Show(const std::string& id, int num, bool black) const;
};

}  // namespace wuguan
