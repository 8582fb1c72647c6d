/*
 * Acts out a chase whose outcome is already drawn. Play starts the routine Act, which stores the
 * outcome, starts the leap, then the hit, and calls hitDown last. The two clips are defined once
 * in Awake, and the hit clip picks its movement from outcome_, so Act has to set that before
 * playing it. All movements are measured from the home positions, where both runners end again.
 */
#include "hall/chase/Trans_Animation.h"

#include "engine/tween/Animator.h"
#include "frame/kit/AudioManager.h"
#include "hall/chase/ChivalricPanelMove.h"
#include "hall/chase/Ept_MoneyDrop.h"

namespace wuguan {
namespace {

constexpr char kJumpState[] = "ChivalricChaseRangerJump";
constexpr char kHitState[] = "ChivalricChaseBadManHit";
constexpr float kCrouchSeconds = 0.2f;
constexpr float kJumpSeconds = 0.55f;
constexpr float kHitSeconds = 1;
constexpr float kDropDelay = 0.4f;

// From the thief to where the kick lands, and from there to where each outcome takes him.
constexpr Vec2 kKickFrom{-120, 70};
constexpr Vec2 kKnockedTo{420, 480};
constexpr Vec2 kNextThiefFrom{340, 0};
constexpr Vec2 kDodgeTo{130, 0};
constexpr float kTumbleDegrees = -540;
constexpr float kFlashSeconds = 0.35f;
constexpr float kFlashScale = 1.5f;

}  // namespace

void Trans_Animation::Awake() {
  ChaseRanger.Bind<Animator>().Define(kJumpState, kJumpSeconds,
                                      [this](float seconds) { return Leap(seconds); });
  Self().Bind<Animator>().Define(kHitState, kHitSeconds, [this](float seconds) {
    // The ranger starts back after a quarter of the hit and needs the other three quarters, so he
    // is home exactly when it ends.
    return Tween::Sequence(Life())
        .Append(outcome_.Caught ? KnockAway(seconds) : Dodge(seconds))
        .Insert(seconds / 4, ChaseRanger.MoveXTo(rangerHome_.x, seconds * 3 / 4).SetEase(Ease::InOutSine));
  });
}

void Trans_Animation::Play(Chase::Outcome outcome, std::function<void()> hitDown) {
  Routine::Start(Life(), Act(outcome, std::move(hitDown)));
}

Routine Trans_Animation::Act(Chase::Outcome outcome, std::function<void()> hitDown) {
  outcome_ = outcome;
  Img_Hit.SetOpacity(0);
  Img_Hit.SetActive(true);
  ChaseRanger.Play("jump", false);
  // The leap starts 0.2 seconds in and reaches the thief 0.35 seconds later, at 0.55, which is
  // when the wait below ends and the hit starts. Its last 0.2 seconds, the fall, overlap the hit,
  // but are over before the ranger starts back at 0.25.
  After(kCrouchSeconds, [this] { ChaseRanger.Get<Animator>()->Play(kJumpState); });
  co_await Wait(kJumpSeconds);

  Self().Get<Animator>()->Play(kHitState);
  ChaseRanger.KeepPlaying("run");
  // The money is paid during the hit, when the coins appear, and not in hitDown.
  if (outcome.DropsMoney) After(kDropDelay, [this] { DropMoney(); });
  co_await Wait(kHitSeconds);

  Img_Hit.SetActive(false);
  hitDown();
}

// The kick lands at the top of the leap, just as the hit begins.
Tween Trans_Animation::Leap(float seconds) const {
  return Tween::Sequence(Life())
      .Append(ChaseRanger.MoveTo(badManHome_ + kKickFrom, seconds - kCrouchSeconds))
      .Append(ChaseRanger.MoveYTo(rangerHome_.y, kCrouchSeconds).SetEase(Ease::InQuad));
}

Tween Trans_Animation::KnockAway(float seconds) const {
  Img_Hit.SetOpacity(1);
  Img_Hit.SetScale(1);
  return Tween::Sequence(Life())
      .Append(BadMan.MoveTo(badManHome_ + kKnockedTo, seconds / 2))
      .Join(BadMan.RotateTo(kTumbleDegrees, seconds / 2).SetEase(Ease::Linear))
      .Join(Img_Hit.ScaleTo(kFlashScale, kFlashSeconds))
      .Join(Img_Hit.FadeTo(0, kFlashSeconds).SetEase(Ease::InQuad))
      .AppendCallback([this] {
        // Out at the far point the same figure becomes the next thief. The tumble of -540 degrees
        // leaves him upside down, so he is set upright before he runs in from the right.
        BadMan.SetRotation(0);
        BadMan.SetPosition(badManHome_ + kNextThiefFrom);
      })
      .Append(BadMan.MoveTo(badManHome_, seconds / 2));
}

Tween Trans_Animation::Dodge(float seconds) const {
  // The thief springs ahead for a quarter of the hit and falls back during the rest, in step with
  // the ranger's own return.
  return Tween::Sequence(Life())
      .Append(BadMan.MoveTo(badManHome_ + kDodgeTo, seconds / 4))
      .Append(BadMan.MoveTo(badManHome_, seconds * 3 / 4).SetEase(Ease::InOutSine));
}

void Trans_Animation::DropMoney() const {
  AudioManager::Instance().PlayEffect("Music_BtnMoney");
  const int amount = Chase::TakeDroppedMoney();
  // As a child of the road the coins slide away with it. The right segment has at least one whole
  // pass of 5 seconds before it is sent round, longer than the 2 seconds that the coins lie there.
  auto& coins = FactoryManager::GetTemplateScriptSync<Ept_MoneyDrop>(road_.RightSegment());
  coins.Self().SetWorldPosition(Self().ToWorld(badManHome_));
  // The coins can reach over the other segment, so theirs is put last among its siblings.
  road_.RightSegment().SetAsLastSibling();
  coins.Init(amount);
}

}  // namespace wuguan
