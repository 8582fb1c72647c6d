// The rules of one of the temple's four vats, which brews one wine at a time.
#pragma once

#include <optional>
#include <string>

#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertySheShi;
class PropertyWine;

class WineVat {
 public:
  // Vats count from 1. `endTime` is empty for an idle one.
  WineVat(int number, const std::string& endTime, std::string wineID, const PropertySheShi& row);

  // A level higher than any before it shortens the brew under way.
  void SetSheshi(const PropertySheShi& row);

  int Number() const { return number_; }
  bool Making() const { return endTime_.has_value(); }
  double SecondsLeft() const;
  double Progress() const { return during_ > 0 ? 1 - SecondsLeft() / during_ : 1; }
  // How long the wine would take in this vat.
  int BrewSeconds(const PropertyWine& wine) const;

  static int LackMaterialNum(const PropertyWine& wine);
  // In ingots.
  static int SupplyPrice(const PropertyWine& wine);
  // Each is true when the brew has begun; a shortage is told to the player. Brew takes one of each material.
  bool Brew(const PropertyWine& wine);
  // Pays for the missing materials and leaves the others in store. With none missing it is Brew.
  bool SupplyAndBrew(const PropertyWine& wine);

  // Brings the end of the brew forward.
  void TimeChange(double seconds);
  // A brew that a wrong clock left to end later than its length from `now` ends then.
  void KeepBehind(double now);
  // Grants the wine and empties the vat. Nothing until the time is up.
  std::optional<PropertyType> MakeWineFinal();

 private:
  void NewWine(const PropertyWine& wine);
  void Save() const;

  int number_;
  const PropertySheShi* best_;
  std::string wineID_;
  std::optional<double> endTime_;
  int during_ = 0;
};

}  // namespace wuguan
