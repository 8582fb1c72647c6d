/*
 * Drives a cart out of sight and back with two named animations, and keeps a flag so that one user
 * at a time holds it. Use takes the flag and Return gives it back, while Go and Back move the cart
 * without looking at it.
 */
#include "hall/scene/cells/Ept_DartCar.h"

#include "engine/system/Log.h"

namespace wuguan {
namespace {

constexpr char kGo[] = "Ept_DartCarGo";
constexpr char kBack[] = "Ept_DartCarBack";
constexpr float kDriveSeconds = 2;
constexpr float kOutOfSight = 700;

}  // namespace

void Ept_DartCar::Awake() {
  const auto defineDrive = [this](const char* state, float from, float to, Ease ease) {
    animator_.Define(state, kDriveSeconds, [=, this](float seconds) {
      Self().SetX(from);
      return Self().MoveXTo(to, seconds).SetEase(ease);
    });
  };
  // Read once, so the cart must stand at its resting place when Awake runs.
  const float home = Self().Position().x;
  defineDrive(kGo, home, kOutOfSight, Ease::InQuad);
  defineDrive(kBack, kOutOfSight, home, Ease::OutQuad);
  Init();
}

Ept_DartCar* Ept_DartCar::Use() { return std::exchange(couldUse_, false) ? this : nullptr; }

void Ept_DartCar::Return() {
  if (std::exchange(couldUse_, true)) Log::Error("马车返回失败");
}

void Ept_DartCar::Go() {
  animator_.Play(kGo);
  hiding_.Kill();
  hiding_ = After(animator_.Length(kGo), [this] { Self().SetDrawn(false); });
}

void Ept_DartCar::Back() {
  // Without this, a cart called back before its drive out had ended would be hidden on the way
  // home.
  hiding_.Kill();
  Self().SetDrawn(true);
  animator_.Play(kBack);
}

}  // namespace wuguan
