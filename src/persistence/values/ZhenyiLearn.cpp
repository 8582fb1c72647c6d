/*
 * Keeps a reading's cost, end and growth as text and parses them on each request. The start is not
 * stored: it is the end less the cost, so DeductTime brings both forward at once.
 */
#include "persistence/values/ZhenyiLearn.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"
#include "frame/kit/TimerSystem.h"

namespace wuguan {
namespace {

template <class Number>
Number NumberOrZero(const std::string& text) {
  const Number value = ParseNumber<Number>(text).value_or(0);
  // Infinity and NaN become 0 too, so the time arithmetic gets finite numbers.
  return std::isfinite(value) ? value : 0;
}

std::string TimeText(double time) { return fmt::format("{:.15G}", time); }

}  // namespace

ZhenyiLearn ZhenyiLearn::Create(std::string zhenyiID, int costTime, double endTime, float growth) {
  return {std::move(zhenyiID), std::to_string(costTime), TimeText(endTime),
          DataEncryptManager::FloatText(growth)};
}

double ZhenyiLearn::GetCostTime() const { return NumberOrZero<double>(CostTime); }

double ZhenyiLearn::GetEndTime() const { return NumberOrZero<double>(EndTimetick); }

float ZhenyiLearn::GetGrowth() const { return NumberOrZero<float>(Growth); }

ZhenyiLearnType ZhenyiLearn::GetZhenyiLearnType() const {
  const double now = TimerSystem::NowTime();
  const double end = std::trunc(GetEndTime());
  if (now >= end) return ZhenyiLearnType::Finish;
  // With an end of 1000 and a cost of 300, the card waits before 700, is being read from 700 and
  // is finished at 1000.
  return now >= end - std::trunc(GetCostTime()) ? ZhenyiLearnType::Learning : ZhenyiLearnType::WaitToLearn;
}

double ZhenyiLearn::GetRemainedTime() const {
  // A waiting card shows its own reading time, not the wait before it: in that example 500 seconds
  // remain at 500, capped to 300. Past the end the result is negative.
  return std::min(GetEndTime() - TimerSystem::GetTime(), GetCostTime());
}

void ZhenyiLearn::DeductTime(double seconds) { EndTimetick = TimeText(GetEndTime() - seconds); }

}  // namespace wuguan
