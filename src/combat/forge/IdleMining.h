#pragma once

#include <vector>

#include "tables/core/PropertyType.h"

namespace wuguan {

// The rules of the ore shed, whose haul grows by itself up to the limit of the reputation level.
class IdleMining {
 public:
  // What could be collected at one moment.
  struct Haul {
    // The ores, then the mining experience.
    std::vector<PropertyType> stacks;
    int seconds = 0;
    // Tells this haul from the next one.
    double startTime = 0;

    bool HasOre() const { return stacks.size() > 1; }
  };

  static Haul Current();
  // Pays `factor` times the haul and starts a new one. Pays nothing for a haul that was collected already.
  static std::vector<PropertyType> Collect(const Haul& haul, int factor);
};

}  // namespace wuguan
