// A wait in real time, however fast the game's own time runs, that ends in a call from the event loop, as the
// network's events do. It ends unfired with its owner.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace wuguan {

class RealTimer {
 public:
  RealTimer();
  ~RealTimer();
  RealTimer(const RealTimer&) = delete;
  RealTimer& operator=(const RealTimer&) = delete;

  // Calls `callback` once after `delay`. A wait that is still running is given up.
  void Start(std::chrono::milliseconds delay, std::function<void()> callback);
  void Stop();
  bool Active() const;

 private:
  std::unique_ptr<QTimer> timer_;
  std::function<void()> callback_;
};

}  // namespace wuguan
