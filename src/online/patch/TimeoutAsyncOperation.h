// Waits for a request, but no longer than a span of real time.
#pragma once

#include <chrono>

#include "engine/net/HttpRequest.h"

namespace wuguan {

class TimeoutAsyncOperation {
 public:
  using Seconds = std::chrono::duration<float>;

  // The operation must outlive this.
  TimeoutAsyncOperation(const HttpRequest& operation, Seconds timeout)
      : operation_(operation), timeout_(timeout) {}

  bool IsDone() const { return operation_.IsDone() || IsTimeout(); }
  bool IsTimeout() const { return !operation_.IsDone() && Clock::now() - beginTime_ >= timeout_; }

 private:
  using Clock = std::chrono::steady_clock;

  const HttpRequest& operation_;
  const Seconds timeout_;
  const Clock::time_point beginTime_ = Clock::now();
};

}  // namespace wuguan
