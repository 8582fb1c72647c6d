#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Routine.h"

namespace wuguan {

// Loads a scene template over several frames, and holds it back until it may replace the active scene.
class SceneLoad {
 public:
  // The progress at which the scene is ready and waits.
  static constexpr float kReady = 0.9f;

  explicit SceneLoad(std::string name);

  float Progress() const { return progress_; }
  // Activates the scene now if it is ready, and otherwise as soon as it is.
  void AllowActivation();

 private:
  Routine Load(std::string name);

  Node scene_;
  float progress_ = 0;
  bool allowed_ = false;
  Scope scope_;
};

}  // namespace wuguan
