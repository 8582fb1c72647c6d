#pragma once

#include <memory>

namespace wuguan {

// Tells whether the owner of some later work (a tween, a timer, a listener) still wants it done.
class Lifetime {
 public:
  // Already over.
  Lifetime() = default;

  // For work that must happen whatever closes in the meantime. It still ends with the Runtime.
  static Lifetime Forever() {
    Lifetime life;
    life.endless_ = true;
    return life;
  }

  // The token first: most work has an owner, and is looked at every frame.
  bool Alive() const { return !token_.expired() || endless_; }

 private:
  friend class Scope;

  std::weak_ptr<const void> token_;
  bool endless_ = false;
};

// The source of a Lifetime, which ends when the scope is destroyed or renewed.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Lifetime Life() const {
    if (!token_) token_ = std::make_shared<char>();
    Lifetime life;
    life.token_ = token_;
    return life;
  }

  // Ends every lifetime handed out so far.
  void Renew() { token_.reset(); }

 private:
  mutable std::shared_ptr<const void> token_;
};

}  // namespace wuguan
