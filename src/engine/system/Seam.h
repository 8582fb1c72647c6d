#pragma once

#include "engine/system/Lifetime.h"
#include "engine/system/Runtime.h"

namespace wuguan {

// How a lower layer reaches a higher one: it declares an interface, and the higher layer connects itself.
//
//   if (auto* tasks = Seam<ITaskCounter>::Get()) tasks->Refresh(...);
template <class Interface>
class Seam {
 public:
  static void Connect(Interface& target, Lifetime owner) {
    Seam& seam = Runtime::State<Seam>();
    seam.target_ = &target;
    seam.owner_ = std::move(owner);
  }

  // Null while nothing is connected.
  static Interface* Get() {
    const Seam* seam = Runtime::Find<Seam>();
    return seam && seam->owner_.Alive() ? seam->target_ : nullptr;
  }

 private:
  Interface* target_ = nullptr;
  Lifetime owner_;
};

}  // namespace wuguan
