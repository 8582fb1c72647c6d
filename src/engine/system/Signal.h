#pragma once

#include <algorithm>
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
    if (depth_ == 0) DropEnded();
    listeners_.push_back(std::make_unique<Listener>(std::move(owner), std::move(callback)));
  }

  void Emit(Args... args) {
    bool anyEnded = false;
    ++depth_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      const Listener& listener = *listeners_[i];
      if (listener.owner.Alive()) {
        Guarded([&] { listener.callback(args...); });
      } else {
        anyEnded = true;
      }
    }
    if (--depth_ == 0 && anyEnded) DropEnded();
  }

 private:
  struct Listener {
    Lifetime owner;
    std::function<void(Args...)> callback;
  };

  void DropEnded() {
    std::erase_if(listeners_, [](const auto& listener) { return !listener->owner.Alive(); });
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  int depth_ = 0;
};

}  // namespace wuguan
