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
    Join({std::move(owner), std::move(callback)});
  }
  // A plain function and the object that it works on, for the many listeners of every frame that need no
  // more: it is called without the wrapper of a callback.
  using Call = void (*)(void* target, Args... args);
  void Listen(Lifetime owner, Call call, void* target) { Join({std::move(owner), {}, call, target}); }

  // The whole emission is one piece of work.
  void Emit(Args... args) {
    ++depth_;
    const bool anyEnded = CallAll(args...);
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
    Call call = nullptr;
    void* target = nullptr;
  };

  void Join(Listener listener) {
    if (depth_ > 0) return joining_.push_back(std::move(listener));
    // An emission drops the listeners that have ended. A signal that is seldom emitted drops them here, once
    // its list has doubled since it last did, so that joining is no walk through every listener.
    if (listeners_.size() >= dropAt_) DropEnded();
    listeners_.push_back(std::move(listener));
  }

  // Calls every listener that there was when the emission started, and tells whether any had ended. It runs
  // for every listener of every frame, so it pays for one scope and one handler, which goes on after the
  // listener that raised. The list itself holds still until the outermost emission is done.
  bool CallAll(Args&... args) {
    const WorkScope work;
    const Listener* const listeners = listeners_.data();
    const std::size_t count = listeners_.size();
    const std::size_t total = count + joining_.size();
    bool anyEnded = false;
    for (std::size_t i = 0; i < total;) {
      try {
        for (; i < count; ++i) anyEnded |= !Hear(listeners[i], args...);
        for (; i < total; ++i) anyEnded |= !Hear(joining_[i - count], args...);
      } catch (const std::exception& failure) {
        LogUncaught(failure);
        ++i;
      }
    }
    return anyEnded;
  }

  // Calls one listener, unless it has ended; whether it was alive.
  static bool Hear(const Listener& listener, Args&... args) {
    if (!listener.owner.Alive()) return false;
    if (listener.call) {
      listener.call(listener.target, args...);
    } else {
      listener.callback(args...);
    }
    return true;
  }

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
