/*
 * Turns presses on one button into a single chase or a run of them. Press starts the clock, Update
 * advances it and switches the automatic mode on at kHoldSeconds, and Release acts only on a press
 * that ended sooner.
 */
#include "hall/chase/ChaseEvent.h"

#include "engine/system/Loop.h"
#include "frame/kit/AudioManager.h"

namespace wuguan {
namespace {

constexpr float kHoldSeconds = 1;
constexpr float kSwollen = 1.1f;
constexpr float kSwellSeconds = 0.15f;

}  // namespace

void ChaseEvent::Awake() {
  Button(Self()).OnPress([this] { Press(); });
  Button(Self()).OnRelease([this] { Release(); });
  SetAutoChase(false);
}

void ChaseEvent::SetAutoChase(bool on) {
  autoChase_ = on;
  Text_Chase.Text(on ? 1 : 0);
  bounce_.Kill();
  Self().SetScale(on ? kSwollen : 1);
  Self().SetLook(on ? "green" : able_ ? "red" : "grey");
}

void ChaseEvent::SetAble(bool able) {
  able_ = able;
  if (!autoChase_) Self().SetLook(able ? "red" : "grey");
}

void ChaseEvent::Update() {
  if (autoChase_) {
    // Asked on each frame while the mode is on. ChivalricPanel::Hit answers true without starting
    // anything while a chase is playing, so the polling costs no extra tokens.
    if (!click_()) SetAutoChase(false);
  } else if (clicking_ && time_ < kHoldSeconds) {
    // Only on crossing the threshold, so that a finger left on the button does not repeat a refusal.
    time_ += Loop::Current().DeltaTime();
    if (time_ >= kHoldSeconds) SetAutoChase(true);
  }
}

void ChaseEvent::Press() {
  AudioManager::Instance().PlayEffect("Music_BtnClick");
  clicking_ = true;
  time_ = 0;
  bounce_.Kill();
  bounce_ = Tween::Sequence(Life())
                .Append(Self().ScaleTo(kSwollen, kSwellSeconds))
                .Append(Self().ScaleTo(1, kSwellSeconds));
}

void ChaseEvent::Release() {
  // The release that ends a long hold is ignored, or it would at once stop the mode that the hold
  // has just started.
  if (!std::exchange(clicking_, false) || time_ >= kHoldSeconds) return;
  if (autoChase_) {
    SetAutoChase(false);
  } else {
    click_();
  }
}

}  // namespace wuguan
