#pragma once

#include "engine/scene/Component.h"

namespace wuguan {

// Marks the temple's row of wine vats. Each vat looks after itself, so there is nothing to set up.
struct Trans_MakeWine : Component {
  using Component::Component;

  void Init() {}
};

}  // namespace wuguan
