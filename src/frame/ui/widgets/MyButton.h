#pragma once

#include "engine/scene/Component.h"

namespace wuguan {

// The click of every button. Backdrops, named Btn_Back, are silent unless they carry one with Force set.
class MyButton : public Component {
 public:
  using Component::Component;

  // Gives all buttons of the stage their sound for as long as the owner lives.
  static void SoundAllClicks(Lifetime owner);

  bool Force = false;
};

}  // namespace wuguan
