#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/system/Lifetime.h"

namespace wuguan {

// A function that waits for the loop part-way through. It is dropped where it waits once its owner ends.
// Write it as a member function with parameters by value, since a lambda's captures would not outlive a wait.
//
//   Routine Blink() { for (;;) { Toggle(); co_await Wait(0.5f); } }
//   Routine::Start(Life(), Blink());
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::function<bool()> mayGoOn;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine();

  // Runs the routine up to its first wait, and the rest of it from the loop's frames.
  static void Start(Lifetime owner, Routine routine);

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Waits for the first later frame in which the condition holds.
class Until : public std::suspend_always {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  void await_suspend(Routine::Handle routine) { routine.promise().mayGoOn = std::move(condition_); }

 private:
  std::function<bool()> condition_;
};

Until Wait(float seconds);
Until NextFrame();

}  // namespace wuguan
