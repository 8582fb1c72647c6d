#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/system/Lifetime.h"
#include "engine/system/Log.h"

namespace wuguan {

// Listeners called in the order they joined, each for as long as its owner lives.
// One that joins during an emission hears the next; one that raises is logged and the rest still run.
template <class... Args>
class Signal {
 public:
  void Listen(Lifetime owner, std::function<void(Args...)> callback) {
    if (depth_ > 0) return joining_.push_back({std::move(owner), std::move(callback)});
    // An emission drops the listeners that have ended. A signal that is seldom emitted drops them here, once
    // its list has doubled since it last did, so that joining is no walk through every listener.
    if (listeners_.size() >= dropAt_) DropEnded();
    listeners_.push_back({std::move(owner), std::move(callback)});
  }

  // The whole emission is one piece of work.
  void Emit(Args... args) {
    bool anyEnded = false;
    ++depth_;
    const std::size_t count = listeners_.size();
    const std::size_t joined = joining_.size();
    GuardedEach(count + joined, [&](std::size_t i) {
      const Listener& listener = i < count ? listeners_[i] : joining_[i - count];
      if (listener.owner.Alive()) {
        listener.callback(args...);
      } else {
        anyEnded = true;
      }
    });
    if (--depth_ > 0) return;
    if (!joining_.empty()) {
      for (Listener& listener : joining_) listeners_.push_back(std::move(listener));
      joining_.clear();
    }
    if (anyEnded) DropEnded();
  }

 private:
  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> callback;
  };

  void DropEnded() {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.Alive(); });
    dropAt_ = std::max(kLeastDropped, 2 * listeners_.size());
  }

  static constexpr std::size_t kLeastDropped = 64;

  // Side by side, for the walk through all of them every frame. Those that join during an emission wait
  // in a deque, which keeps each one in place while a callback runs, and move over when it is done.
  std::vector<Listener> listeners_;
  std::deque<Listener> joining_;
  std::size_t dropAt_ = kLeastDropped;
  int depth_ = 0;
};

}  // namespace wuguan
