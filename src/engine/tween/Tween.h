#pragma once

#include <functional>
#include <memory>

#include "engine/system/Lifetime.h"

namespace wuguan {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A weak handle to a change over time, or to a sequence of them. A tween runs from the next frame on, and
// stops without a word when its owner ends. The default ease is OutQuad.
//
//   Tween::Sequence(Life()).Append(card.MoveYTo(100, 0.8f)).AppendInterval(0.3f).OnComplete(...);
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `apply` with the eased share, from 0 to 1. `begin` runs just before the first call.
  static Tween To(Lifetime owner, float seconds, std::function<void(float share)> apply, Callback begin = {});
  // Counts evenly through the whole numbers between the two.
  static Tween Count(Lifetime owner, int from, int to, float seconds, std::function<void(int)> apply);
  static Tween Delay(Lifetime owner, float seconds, Callback callback);
  static Tween Sequence(Lifetime owner);

  // For sequences. A tween that is added, even another sequence, is from then on played by this one.
  Tween Append(Tween step) const;
  // Starts together with the step appended last.
  Tween Join(Tween step) const;
  Tween Insert(float at, Tween step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // With `yoyo`, every second run of a single tween goes backwards.
  Tween SetLoops(int loops, bool yoyo = false) const;
  Tween OnComplete(Callback callback) const;
  // After OnComplete, and also on Kill.
  Tween OnKill(Callback callback) const;

  // Jumps to the end, with every callback on the way. An endless tween is killed.
  void Complete() const;
  void Kill() const;
  void Pause() const;
  void Resume() const;
  // Neither finished nor killed, and its owner still lives.
  bool Running() const;
  float Duration() const;

 private:
  struct State;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<State> state_;
};

}  // namespace wuguan
