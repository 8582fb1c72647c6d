#pragma once

#include <optional>
#include <vector>

#include "persistence/values/Task.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The rules of the hall's stage tasks, which are the main source of reputation.
class HallStage {
 public:
  // Pays a finished task's reputation. False when the save holds no such task to claim.
  static bool Claim(const Task& task);
  static std::vector<PropertyType> Reward(int stage);
  // Pays the stage's reward and begins the next. Nothing until every task has been claimed.
  static std::optional<std::vector<PropertyType>> Finish();
};

}  // namespace wuguan
