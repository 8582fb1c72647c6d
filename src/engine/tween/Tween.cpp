/*
 * Plays changes over time, alone or nested in sequences. To registers a frame callback that adds
 * up the elapsed time and passes it to Seek, which works out the run and has Show apply the eased
 * share and seek the steps within. Insert takes a tween off the loop and gives it to its sequence,
 * which from then on supplies its time. Handles are weak, so calls on a tween that is gone do
 * nothing.
 */
#include "engine/tween/Tween.h"

#include <QEasingCurve>
#include <limits>

#include "engine/system/Loop.h"

namespace wuguan {
namespace {

// Frame lengths do not add up to a duration exactly.
constexpr double kSlack = 1e-4;
constexpr double kEndless = std::numeric_limits<double>::infinity();

QEasingCurve CurveOf(Ease ease) {
  if (ease == Ease::Linear) return {QEasingCurve::Linear};
  // Qt's families come in the same order, with a fourth member each.
  const int index = static_cast<int>(ease) - 1;
  // OutCubic has index 4, so it lands at InQuad + 5, past the four Quad curves and InCubic.
  return {static_cast<QEasingCurve::Type>(QEasingCurve::InQuad + index / 3 * 4 + index % 3)};
}

}  // namespace

// Kept alive by its frame callback or by the sequence that holds it as a step, never by a Tween
// handle.
struct Tween::State {
  struct Step {
    double start;
    std::shared_ptr<State> tween;
  };

  bool Live() const { return !ended && owner.Alive(); }
  // The delay counts once, before the first run: delay 1, length 2 and 3 loops make 7.
  double Total() const { return loops == kForever ? kEndless : delay + length * loops; }

  // Moves on to `time`, counted from the start of the delay.
  void Seek(double time) {
    if (!Live() || time + kSlack < delay) return;
    // Rewind leaves this flag set, so later runs keep the starting value that the first one read.
    if (!std::exchange(begun, true) && begin) begin();
    const bool finished = time + kSlack >= Total();
    time -= delay;
    // A long frame may pass several runs, and each is shown at its end before the next starts.
    // With length 1, 3 loops and time 2.5, runs 0 and 1 end here and run 2 is shown at 0.5. A
    // length of 0 would never leave the loop.
    while (length > 0 && run + 1 != loops && time >= (run + 1) * length && Live()) {
      Show(length);
      ++run;
      for (const Step& step : steps) step.tween->Rewind();
    }
    Show(finished ? length : time - run * length);
    if (finished && Live()) End(true);
  }

  void Show(double time) {
    if (apply && Live()) {
      // Without a length there is nothing to divide by, and the tween goes straight to its end.
      const double share = length > 0 ? std::clamp(time / length, 0.0, 1.0) : 1;
      apply(static_cast<float>(curve.valueForProgress(yoyo && run % 2 == 1 ? 1 - share : share)));
    }
    // Goes by index and reads the size anew, since a callback may append steps while this runs.
    for (std::size_t i = 0; i < steps.size() && Live(); ++i) {
      // A step that is over or not yet due would do nothing: it is passed by without being held.
      const State& step = *steps[i].tween;
      const double at = time - steps[i].start;
      if (!step.Live() || at + kSlack < step.delay) continue;
      // The copied pointer keeps the step alive until its own callbacks have returned.
      std::shared_ptr(steps[i].tween)->Seek(at);
    }
  }

  void Rewind() {
    ended = false;
    run = 0;
    for (const Step& step : steps) step.tween->Rewind();
  }

  // Marks the end before any callback runs, so that a Kill from within onComplete finds nothing
  // left to do.
  void End(bool completed) {
    ended = true;
    frames.Renew();
    if (completed && onComplete) onComplete();
    if (onKill && owner.Alive()) onKill();
  }

  Lifetime owner;
  double length = 0;
  std::function<void(float)> apply;
  Callback begin, onComplete, onKill;
  QEasingCurve curve = CurveOf(Ease::OutQuad);
  std::vector<Step> steps;
  double lastAppended = 0;
  double delay = 0;
  int loops = 1;
  bool yoyo = false;

  Scope frames;
  double elapsed = 0;
  int run = 0;
  bool begun = false, paused = false, ended = false;
};

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::To(Lifetime owner, float seconds, std::function<void(float)> apply, Callback begin) {
  const auto state = std::make_shared<State>();
  state->owner = std::move(owner);
  state->length = std::max(seconds, 0.f);
  state->apply = std::move(apply);
  state->begin = std::move(begin);
  // The callback holds the state and the state holds the scope of the callback; renewing the scope
  // breaks that ring. A paused tween keeps its place because no time is added.
  Loop::Current().OnFrame(state->frames.Life(), [state](float frame) {
    const bool sound = state->paused || Guarded([&] { state->Seek(state->elapsed += frame); });
    if (!sound) state->ended = true;
    if (!state->Live()) state->frames.Renew();
  });
  return Tween(state);
}

Tween Tween::Count(Lifetime owner, int from, int to, float seconds, std::function<void(int)> apply) {
  const auto count = [from, to, apply = std::move(apply)](float share) {
    // Counting from 0 to 10, a share of 0.26 gives 2.6 and so 3. The difference is taken as a
    // double because it may not fit an int.
    apply(static_cast<int>(std::llround(from + (static_cast<double>(to) - from) * share)));
  };
  return To(std::move(owner), seconds, count).SetEase(Ease::Linear);
}

Tween Tween::Delay(Lifetime owner, float seconds, Callback callback) {
  return To(std::move(owner), seconds, {}).OnComplete(std::move(callback));
}

Tween Tween::Sequence(Lifetime owner) { return To(std::move(owner), 0, {}); }

Tween Tween::Append(Tween step) const {
  // The old length is the start of the new step, and is stored before Insert extends it. After a
  // first step of 0.8 and an interval of 0.3, the next one starts at 1.1.
  return With([&](State& state) { Insert(static_cast<float>(state.lastAppended = state.length), step); });
}

Tween Tween::Join(Tween step) const {
  return With([&](State& state) { Insert(static_cast<float>(state.lastAppended), step); });
}

Tween Tween::Insert(float at, Tween step) const {
  return With([&](State& state) {
    const auto tween = step.state_.lock();
    if (!tween) return;
    tween->frames.Renew();
    state.steps.push_back({at, tween});
    // The step's total is read only now, so its delay and loops must be set before it is added.
    state.length = std::max(state.length, at + tween->Total());
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](State& state) { state.length = (state.lastAppended = state.length) + seconds; });
}

Tween Tween::AppendCallback(Callback callback) const {
  // The callback is the completion of a step without length, which is how it gets its place in the
  // order.
  return With([&](State& state) { Append(Delay(state.owner, 0, std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](State& state) { state.curve = CurveOf(ease); });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, bool yoyo) const {
  return With([&](State& state) {
    state.loops = loops == kForever ? loops : std::max(loops, 1);
    state.yoyo = yoyo;
  });
}

Tween Tween::OnComplete(Callback callback) const {
  return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(Callback callback) const {
  return With([&](State& state) { state.onKill = std::move(callback); });
}

void Tween::Complete() const {
  // Seeking to the total plays whatever remains within this call, even on a paused tween.
  With([&](State& state) { state.Total() == kEndless ? Kill() : state.Seek(state.Total()); });
}

void Tween::Kill() const {
  With([](State& state) {
    if (state.Live()) state.End(false);
  });
}

void Tween::Pause() const {
  With([](State& state) { state.paused = true; });
}

void Tween::Resume() const {
  With([](State& state) { state.paused = false; });
}

bool Tween::Running() const {
  const auto state = state_.lock();
  return state && state->Live();
}

float Tween::Duration() const {
  const auto state = state_.lock();
  // Infinite for an endless tween, and 0 once the state is gone.
  return state ? static_cast<float>(state->Total()) : 0;
}

}  // namespace wuguan
