#pragma once

#include "engine/scene/Component.h"

namespace wuguan {

// Starts the game clock with the node it is bound to, and tries the scheduler out once.
class GameRootTime : public Component {
 public:
  using Component::Component;

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace wuguan
