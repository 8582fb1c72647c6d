// Holds a fight's two callbacks, and sees that exactly one of them runs, once.
#pragma once

#include <functional>
#include <utility>

namespace wuguan {

class Outcome {
 public:
  Outcome() = default;
  Outcome(std::function<void()> winDo, std::function<void()> lostDo)
      : winDo_(std::move(winDo)), lostDo_(std::move(lostDo)) {}

  // Both are let go first, since a callback may close the screen that is reporting.
  void Report(bool win) {
    const Outcome taken = std::exchange(*this, {});
    if (const auto& callback = win ? taken.winDo_ : taken.lostDo_) callback();
  }

 private:
  std::function<void()> winDo_;
  std::function<void()> lostDo_;
};

}  // namespace wuguan
