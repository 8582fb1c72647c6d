#pragma once

#include <vector>

#include "tables/core/PropertyType.h"
#include "tables/plot/PropertyMainPlot.h"

namespace wuguan {

// The rules of the main plot's progress. A level is a talk, for most a fight and a closing talk, and a
// reward.
class MainPlot {
 public:
  // Null once the story has been told.
  static const PropertyMainPlot* CurrentLevel();
  // The level's fight is won, and only its closing talk is left.
  static bool Won();
  static std::vector<PropertyType> Reward(const PropertyMainPlot& level);

  // Records a won fight, or the end of a level without one, and pays the level's reward.
  static std::vector<PropertyType> Succeed(const PropertyMainPlot& level);
  static void Lose();
  // The closing talk has been read.
  static void MoveOn();
};

}  // namespace wuguan
