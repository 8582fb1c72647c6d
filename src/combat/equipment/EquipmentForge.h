#pragma once

#include <array>
#include <optional>
#include <vector>

#include "combat/equipment/Equipment.h"

namespace wuguan {

// One visit to the anvil: the pieces on offer, the three chosen as material, and the forging of those into
// one piece a star higher. A card is a position in Cards().
class EquipmentForge {
 public:
  static constexpr int kMaterials = 3;
  static constexpr int kCapacityPrice = 100;  // YuanBao
  static constexpr int kCapacityStep = 5;

  // Offers as many of the owned pieces as the capacity allows, the plainest first.
  EquipmentForge();

  // False, after a toast, when the ingots are short. The next forge has the room.
  static bool BuyCapacity();

  const std::vector<Equipment>& Cards() const { return cards_; }
  int Capacity() const { return capacity_; }
  // The card in a material slot.
  std::optional<int> Material(int slot) const { return materials_.at(slot); }
  int EmptyMaterialNum() const;
  bool Chosen(int card) const;
  // A different piece has been chosen.
  bool Locked(int card) const;
  // Nothing until every slot is filled.
  std::optional<PropertyEquipmentType> Result() const;

  // Chooses the card if it fits, or releases it.
  void Toggle(int card);
  // Chooses the first three equal pieces. False, after a toast, when there are none.
  bool Fill();
  // Three equal pieces are on offer.
  bool CanFill() const { return FirstOfThree().has_value(); }
  // Gives the new piece, which is in the bag. Nothing while a slot is empty.
  std::optional<PropertyEquipmentType> Compound();

 private:
  void Sort();
  // The first of three equal cards, which lie side by side.
  std::optional<int> FirstOfThree() const;

  std::vector<Equipment> cards_;
  std::array<std::optional<int>, kMaterials> materials_;
  int capacity_;
};

}  // namespace wuguan
