#pragma once

// The visitors as the main screen's two strips show them.

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyWuGuanEvent;
struct WuGuanEvent;

std::string BossHeadOf(const PropertyWuGuanEvent& row);

// A special guest. A tap opens the guest's game.
class Ept_EventSpecialGuest : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const std::string& id) const;
};

// A challenge. A tap opens it, once the formation is full.
class Ept_EventWuGuanEvent : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const WuGuanEvent& event) const;
};

}  // namespace wuguan
