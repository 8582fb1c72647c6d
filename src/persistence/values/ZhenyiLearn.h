// One card in a disciple's insight reading queue. Its state follows from its end time and the clock.
#pragma once

#include <string>

#include "persistence/store/SavedField.h"

namespace wuguan {

// The first three are states of a reading; Add and Lock are those of a slot without one.
enum class ZhenyiLearnType { Finish, Learning, WaitToLearn, Add, Lock };

struct ZhenyiLearn {
  WUGUAN_FIELD(std::string, ZhenyiID);     // as the insight table stores it; the rest are plain numbers
  WUGUAN_FIELD(std::string, CostTime);     // seconds of reading
  WUGUAN_FIELD(std::string, EndTimetick);  // game-clock second
  WUGUAN_FIELD(std::string, Growth);       // the disciple's growth factor when the card was queued

  static ZhenyiLearn Create(std::string zhenyiID, int costTime, double endTime, float growth);

  // A text that is not a number counts as 0.
  double GetCostTime() const;
  double GetEndTime() const;
  float GetGrowth() const;

  ZhenyiLearnType GetZhenyiLearnType() const;
  double GetRemainedTime() const;
  void DeductTime(double seconds);

  bool operator==(const ZhenyiLearn&) const = default;
};

}  // namespace wuguan
