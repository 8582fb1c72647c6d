/*
 * Prepares and copies a scene in separate frames, then activates it once both the copy and the
 * permission are there, whichever comes first.
 */
#include "engine/scene/SceneLoad.h"

#include "engine/scene/Stage.h"

namespace wuguan {

SceneLoad::SceneLoad(std::string name) { Routine::Start(scope_.Life(), Load(std::move(name))); }

void SceneLoad::AllowActivation() {
  allowed_ = true;
  if (progress_ != kReady) return;
  // Off kReady, so a repeated call returns above.
  progress_ = 1;
  Stage::Current().ActivateScene(scene_);
}

Routine SceneLoad::Load(std::string name) {
  Stage& stage = Stage::Current();
  co_await NextFrame();
  stage.Prepare(name);
  progress_ = kReady / 2;
  co_await NextFrame();
  scene_ = stage.Instantiate(name, stage.Root());
  progress_ = kReady;
  if (allowed_) AllowActivation();
}

}  // namespace wuguan
