#pragma once

#include "engine/system/Runtime.h"

namespace wuguan {

// Rates that hold for the whole hall.
struct StateSystem {
  static StateSystem& Instance() { return Runtime::State<StateSystem>(); }

  float LiuQingXuCopySpeed = 1;
};

}  // namespace wuguan
