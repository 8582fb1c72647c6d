// Reaches the hired rangers from the layers below them. It is unconnected until they have been built.
#pragma once

#include <string>
#include <vector>

#include "persistence/values/RangerData.h"

namespace wuguan {

class IRanger;

class ILiveRangers {
 public:
  virtual ~ILiveRangers() = default;
  // In hiring order.
  virtual std::vector<IRanger*> GetRangers() = 0;
  // Copies of their current records, in the same order.
  virtual std::vector<RangerData> GetAllRangerDatas() = 0;
  // A daily reset has just stored these records. Each live ranger takes up the one with its id, or it would
  // write yesterday's salary flags back.
  virtual void TakeUpDailyReset(const std::vector<RangerData>& records) = 0;
  // The clock is believed again: each live ranger's stamp that lies ahead of `now` comes back to it.
  virtual void KeepTimesBehind(double now) = 0;
};

// The calls of ILiveRangers; they do nothing while it is unconnected.
struct LiveRangers {
  static std::vector<IRanger*> GetRangers();
  static std::vector<RangerData> GetAllRangerDatas();
  static void TakeUpDailyReset(const std::vector<RangerData>& records);
  static void KeepTimesBehind(double now);
};

}  // namespace wuguan
