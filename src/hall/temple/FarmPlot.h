// The rules of one of the temple's four plots. Its crop ripens at a stored time, so also while the game is
// closed.
#pragma once

#include <string>
#include <vector>

#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertySheShi;

class FarmPlot {
 public:
  // Plot n stands in the temple's slot n + kSlotsBefore.
  static constexpr int kSlotsBefore = 4;

  // Plots count from 1. An empty `endTime` plants the first crop.
  FarmPlot(int number, const std::string& endTime, const PropertySheShi& row);

  // The level in use, which decides the picture and the harvest.
  const PropertySheShi& Row() const { return *row_; }
  // A level higher than any before it also shortens the growth under way.
  void SetSheshi(const PropertySheShi& row);

  bool Ripe() const { return SecondsLeft() <= 0; }
  double SecondsLeft() const;
  double Progress() const;

  // Brings the harvest forward.
  void TimeChange(double seconds);
  // A crop that a wrong clock left to ripen later than a growth from `now` ripens then.
  void KeepBehind(double now);
  // Grants the harvest, one stack a draw, and replants. Nothing while the crop grows.
  std::vector<PropertyType> Gather();

 private:
  void NewFarm();
  int Growth() const;
  void SetEndTime(double endTime);

  int number_;
  const PropertySheShi* row_;
  const PropertySheShi* best_;
  double endTime_ = 0;
};

}  // namespace wuguan
