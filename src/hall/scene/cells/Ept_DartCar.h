#pragma once

#include "engine/tween/Animator.h"

namespace wuguan {

// A cart of the escort office, which drives off to the right and comes back.
class Ept_DartCar : public Component {
 public:
  using Component::Component;

  void Init() { couldUse_ = true; }
  // The cart, unless it is already taken.
  Ept_DartCar* Use();
  void Return();
  void Go();
  void Back();

 private:
  void Awake() override;

  Animator& animator_ = Self().Bind<Animator>();
  Tween hiding_;
  bool couldUse_ = false;
};

}  // namespace wuguan
