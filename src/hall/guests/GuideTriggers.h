#pragma once

#include "engine/system/Seam.h"

namespace wuguan {

// Tells the tutorial of the moments that begin and end its steps.
class IGuideTriggers {
 public:
  virtual ~IGuideTriggers() = default;
  virtual void JudgeSatisfyTrigger(int step) = 0;
  virtual void JudgeSatisfyEnd(int step) = 0;
};

// The calls of IGuideTriggers; they do nothing while it is unconnected.
struct GuideTriggers {
  static constexpr int kWelcome = 1;
  static constexpr int kBuyFacility = 2;
  static constexpr int kBuyManual = 3;
  static constexpr int kTeachGuest = 4;
  static constexpr int kCollectMoney = 5;

  static void JudgeSatisfyTrigger(int step) {
    if (auto* guide = Seam<IGuideTriggers>::Get()) guide->JudgeSatisfyTrigger(step);
  }
  static void JudgeSatisfyEnd(int step) {
    if (auto* guide = Seam<IGuideTriggers>::Get()) guide->JudgeSatisfyEnd(step);
  }
};

}  // namespace wuguan
