#pragma once

#include <array>
#include <optional>
#include <vector>

#include "combat/equipment/Equipment.h"

namespace wuguan {

class PropertyEquipmentPackage;

// A suit, and the owned pieces that would make it up.
struct SuitChoice {
  enum class Availability { InBag = 1, Worn, Incomplete, Unowned };

  struct Part {
    std::string EquipmentID;
    std::optional<Equipment> Piece;  // nothing when nobody owns one
  };

  Availability Level() const;

  const PropertyEquipmentPackage* Suit = nullptr;
  std::array<Part, 3> Parts;  // by EquipmentType
};

// What one disciple could wear, and the changing into it.
class Wardrobe {
 public:
  explicit Wardrobe(Disciple& disciple) : disciple_(disciple) {}

  // The stat that a piece raises in its own slot.
  static int Power(const PropertyEquipmentType& piece);

  // From the bag and from the other disciples, the strongest first. A piece is offered from another disciple
  // only when the bag has none like it.
  std::vector<Equipment> Candidates(EquipmentType slot) const;
  void Wear(const Equipment& piece) const;

  // Every suit but the one being worn, the readiest first.
  std::vector<SuitChoice> Suits() const;
  // False, after a toast, when a part is missing.
  bool Wear(const SuitChoice& suit) const;

 private:
  Disciple& disciple_;
};

}  // namespace wuguan
