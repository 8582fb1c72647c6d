#pragma once

// The rules of the special guests' six games. What must survive a restart is in the Event record.

#include <optional>
#include <vector>

#include "persistence/values/PropertySellType.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

class PropertySpecialGuest;

// A pin sweeps a bar; stopping it on a zone raises a gauge that sends the guest away. The bar's centre is 0.
class DriveAwayBar {
 public:
  struct Zone {
    float centre = 0;
    float length = 0;
    bool Holds(float x) const { return std::abs(x - centre) <= length / 2; }
  };

  // Draws the two zones, apart from one another.
  DriveAwayBar(float total, float redLength, float yellowLength);

  void Step();
  // Scores the pin where it is, and gives what the gauge gained or lost.
  int Strike();
  bool Won() const;

  Zone red, yellow;
  float pin = 0;
  int drive;

 private:
  float total_;
  bool rightwards_ = true;
};

// One die each, for copper. A tie goes to the player.
class DiceWager {
 public:
  struct Roll {
    int mine, theirs, bet;
    bool Won() const { return mine >= theirs; }
  };

  static int TurnsLeft();
  static int RaiseAmount();
  // Each shows a toast when it refuses.
  void Raise();
  std::optional<Roll> Throw();
  int Bet() const { return raises_ * RaiseAmount(); }

 private:
  int raises_ = 0;
};

// Eight prizes, and a few spins for premium currency.
struct PrizeWheel {
  static constexpr int kSectors = 8;
  static constexpr int kPrice = 10;

  // Drawn once a visit.
  static std::vector<PropertyType> Prizes(const PropertySpecialGuest& guest);
  static int SpinsLeft();
  // Takes the price and pays the prize at once, so that quitting in mid-spin loses nothing. Gives the
  // sector, from 1; nothing when no spin is left or it cannot be paid for.
  static std::optional<int> Spin(const std::vector<PropertyType>& prizes);
};

// Copper for every tap, for a few seconds.
struct CoinTapping {
  // Pays for one tap, and says how much.
  static int Tap();
};

struct AdvertGift {
  // Drawn once a visit.
  static PropertyType Gift(const PropertySpecialGuest& guest);
};

struct Pedlar {
  static constexpr int kPrice = 10000;

  // Drawn once a visit; those that were bought are gone.
  static std::vector<PropertySellType> Offers(const PropertySpecialGuest& guest);
  // Counted from the offers that are left, so that a restart brings no more.
  static int PurchasesLeft();
  static bool Buy(const PropertySellType& offer);
};

}  // namespace wuguan
