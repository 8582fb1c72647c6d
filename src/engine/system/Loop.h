#pragma once

#include <functional>
#include <vector>

#include "engine/system/Signal.h"

namespace wuguan {

class DeviceClock;

// The beat of the game. A frame is its due fixed steps, then the frame's own work, then what waited for
// its end. The loop knows nothing of drawing, and whoever calls Step decides how fast time passes.
class Loop {
 public:
  static constexpr float kFixedStep = 0.02f;

  explicit Loop(DeviceClock& clock) : clock_(clock) {}
  static Loop& Current();

  void OnFixedStep(Lifetime owner, std::function<void()> callback);
  void OnFrame(Lifetime owner, std::function<void(float seconds)> callback);
  // The same for a plain function of one object, which costs each step less.
  void OnFixedStep(Lifetime owner, Signal<>::Call call, void* target);
  void OnFrame(Lifetime owner, Signal<float>::Call call, void* target);
  // The app went to the background (true) or came back (false).
  void OnPause(Lifetime owner, std::function<void(bool paused)> callback);
  void AtFrameEnd(std::function<void()> callback);

  void Step(double seconds);
  // Lets `seconds` pass in frames of one fixed step each.
  void Run(double seconds);
  void SetPaused(bool paused) { pause_.Emit(paused); }

  // The length of the current frame, and the sum of all frames so far.
  float DeltaTime() const { return deltaTime_; }
  double Time() const { return time_; }

  // Asks whoever drives the loop to end the game after this frame.
  void Quit() { quitting_ = true; }
  bool Quitting() const { return quitting_; }

 private:
  DeviceClock& clock_;
  Signal<> fixedStep_;
  Signal<float> frame_;
  Signal<bool> pause_;
  std::vector<std::function<void()>> frameEnd_;
  double unstepped_ = 0;
  double time_ = 0;
  float deltaTime_ = 0;
  bool quitting_ = false;
};

}  // namespace wuguan
