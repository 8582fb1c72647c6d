#pragma once

#include <optional>
#include <vector>

#include "frame/kit/ExcelTextType.h"
#include "persistence/values/Task.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/core/PropertyType.h"
#include "tables/shop/PropertyZhanLingLevel.h"

namespace wuguan {

// The rules of the battle pass: its tasks, its chests and its levels.
class ZhanLing {
 public:
  using Stacks = std::vector<PropertyType>;
  enum class Period { Daily, Weekly };

  // What a claim has paid, or why it has not.
  struct Payout {
    Stacks Paid;
    std::optional<ExcelTextType> Refusal = {};
  };
  struct Chest {
    int ID = 0;
    int JiFen = 0;
    Stacks Reward;
    bool Opened = false;
  };

  // Claimable first, then under way, then claimed.
  static std::vector<Task> Tasks(Period period);
  static Stacks RewardOf(const Task& task);
  static Payout ClaimTask(const Task& task);

  static int Points(Period period);
  static std::vector<Chest> Chests(Period period);
  // Chests count from 0.
  static Payout OpenChest(Period period, int index);

  static int PassPoints();
  static PropertyZhanLingLevelManager::Progress Progress();
  static int DaysLeft();
  // Raises the points to exactly the next level's. False when the YuanBao are short or there is none.
  static bool BuyLevel();
  static Payout ClaimLevel(const PropertyZhanLingLevel& level);
  // Gives what ended seasons had earned and not paid, with the popup that says why.
  static Stacks HandOverLeftovers();
};

}  // namespace wuguan
