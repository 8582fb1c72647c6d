#pragma once

// What nearly every screen and element needs, in one include.

#include "engine/figure/Figure.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "frame/kit/FactoryManager.h"
#include "frame/kit/MyText.h"

namespace wuguan {

// A named part of a screen with behaviour of its own: a page, a list entry, a widget.
class UIElement : public Component {
 public:
  using Component::Component;

  std::string ComponentName() const { return Self().Name(); }
};

}  // namespace wuguan
