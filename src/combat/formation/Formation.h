// One of the player's three formations. Every change is saved at once.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "combat/battle/Fighter.h"

namespace wuguan {

class Formation {
 public:
  static constexpr int kFormations = 3;
  static constexpr int kPlaces = 5;

  // From 1; any other number means the first. An id that no disciple has is an empty place.
  explicit Formation(int number);
  static Formation InUse();

  int Number() const { return number_; }
  // The places that the reputation has opened; the rest are locked. Places count from 0.
  int OpenPlaces() const { return openPlaces_; }
  // Null for an empty or locked place.
  const DiscipleData* At(int place) const;
  bool Holds(const std::string& id) const;
  std::optional<int> FreePlace() const;
  Fighters Members() const;
  // The disciples of an element, or all for 0: members first, and the strongest first in each group.
  std::vector<DiscipleData> Candidates(int element) const;

  // Makes this the formation that battles field.
  void Use() const;
  // Each is false, and changes nothing, when it cannot be done.
  bool Add(const std::string& id);
  bool Remove(int place);
  bool Swap(int from, int to);

 private:
  bool IsOpen(int place) const { return place >= 0 && place < openPlaces_; }
  void Save() const;

  int number_;
  int openPlaces_;
  std::array<std::string, kPlaces> ids_;
};

}  // namespace wuguan
