/*
 * Cuts elapsed time into steps of 0.02 seconds and carries the rest over to the next frame, so the
 * number of fixed steps follows the time passed rather than the frame rate.
 */
#include "engine/system/Loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/system/Runtime.h"
#include "engine/system/WorkScope.h"

namespace wuguan {
namespace {

constexpr double kExactStep = 0.02;
// Sums of 0.02 can end a hair short of a whole step, which would then slip to the next frame.
constexpr double kRoundingSlack = 1e-9;
// After a stall the game slows down for a moment rather than running a burst of steps.
constexpr double kLongestFrame = 1.0 / 3;

}  // namespace

Loop& Loop::Current() { return Runtime::Current().MainLoop(); }

void Loop::OnFixedStep(Lifetime owner, std::function<void()> callback) {
  fixedStep_.Listen(std::move(owner), std::move(callback));
}

void Loop::OnFrame(Lifetime owner, std::function<void(float)> callback) {
  frame_.Listen(std::move(owner), std::move(callback));
}

void Loop::OnFixedStep(Lifetime owner, Signal<>::Call call, void* target) {
  fixedStep_.Listen(std::move(owner), call, target);
}

void Loop::OnFrame(Lifetime owner, Signal<float>::Call call, void* target) {
  frame_.Listen(std::move(owner), call, target);
}

void Loop::OnPause(Lifetime owner, std::function<void(bool)> callback) {
  pause_.Listen(std::move(owner), std::move(callback));
}

void Loop::AtFrameEnd(std::function<void()> callback) { frameEnd_.push_back(std::move(callback)); }

void Loop::Step(double seconds) {
  // A frame is one piece of work, whatever it runs.
  const WorkScope work(WorkScope::Kind::Frame);
  // Comes before the cut, so the device clock gets the full length of a stall.
  clock_.Advance(seconds);
  seconds = std::min(seconds, kLongestFrame);
  time_ += seconds;
  deltaTime_ = static_cast<float>(seconds);

  // From nothing left over, 0.05 seconds runs two steps and keeps 0.01.
  for (unstepped_ += seconds; unstepped_ + kRoundingSlack >= kExactStep; unstepped_ -= kExactStep) {
    fixedStep_.Emit();
  }
  frame_.Emit(deltaTime_);
  // The list is taken out before it runs, so callbacks may add others, which still run in this
  // frame.
  while (!frameEnd_.empty()) {
    for (const auto& callback : std::exchange(frameEnd_, {})) Guarded(callback);
  }
}

void Loop::Run(double seconds) {
  for (long frames = std::lround(seconds / kExactStep); frames > 0; --frames) Step(kExactStep);
}

}  // namespace wuguan
