// A routine that is stepped once a frame, and can be paused and stopped.
#pragma once

#include <functional>
#include <utility>

namespace wuguan {

class URLTask {
 public:
  // One step; false when it was the last.
  using Routine = std::function<bool()>;

  explicit URLTask(Routine routine) : routine_(std::move(routine)) {}

  void Start() { started_ = running_ = true; }
  void Stop() { running_ = false; }
  void Pause() { paused_ = true; }
  void Unpause() { paused_ = false; }

  bool Running() const { return running_; }
  bool Paused() const { return paused_; }
  bool Ended() const { return started_ && !running_; }

  void Step() {
    if (running_ && !paused_ && !routine_()) running_ = false;
  }

 private:
  Routine routine_;
  bool started_ = false;
  bool running_ = false;
  bool paused_ = false;
};

}  // namespace wuguan
