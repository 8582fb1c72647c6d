// Shorthands for tests that hire rangers.
#pragma once

#include "hall/rangers/RangerSystem.h"
#include "support/SavedGame.h"

namespace wuguan {

inline IRanger& HireForFree(RangerId id) {
  return *RangerSystem::Instance().AddRanger(Stored(static_cast<int>(id)));
}

}  // namespace wuguan
