// What the player's hall brings to a fight.
#pragma once

#include "combat/battle/Fighter.h"

namespace wuguan {

struct MyHall {
  static std::string Name();
  // The formation in use, with the hall master's talents. An id that no disciple has is left out.
  static Fighters Team();
  // Whether the reputation allows skipping a fight. A refusal says which level does.
  static bool MaySkip();
};

}  // namespace wuguan
