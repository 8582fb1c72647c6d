// The eight rangers, who differ in what they do as their work begins. What they do later in a spell of work
// is asked of RangerSystem by the guests, the piles and the dig game.
#pragma once

#include <memory>

#include "hall/rangers/IRanger.h"

namespace wuguan {

// A spare ranger without an effect. It has no id, so the roster never builds it.
class ShenMoTing : public IRanger {};

// Not yet initialised. Null for an id that is no ranger's.
std::unique_ptr<IRanger> MakeRanger(int id);

}  // namespace wuguan
