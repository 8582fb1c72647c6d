// Hands actions from any thread to the main thread, which runs every queued one in its next frame. The
// patch machinery also takes its limit on works that run side by side from here.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/system/Lifetime.h"

namespace wuguan {

// One item of the queue: it holds an action, and runs it.
class LoomBase {
 public:
  explicit LoomBase(std::function<void()> action) : action_(std::move(action)) {}
  virtual ~LoomBase() = default;

  virtual void Run() {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
};

class Loom {
 public:
  static constexpr std::size_t maxThreads = 10;  // works that run side by side

  // Made on the main thread, on first use; from then on any thread may add to it.
  static Loom& Current();
  Loom();

  void QueueOnMainThread(std::unique_ptr<LoomBase> item);
  void QueueOnMainThread(std::function<void()> action);

 private:
  void Update();

  std::mutex mutex_;
  std::vector<std::unique_ptr<LoomBase>> queue_;
  Scope scope_;
};

}  // namespace wuguan
