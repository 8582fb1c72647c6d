/*
 * Gathers the bag and the disciples' worn gear into one list of pieces, each tied to its wearer if
 * it has one, and can send a worn piece back to the bag.
 */
#include "combat/equipment/Equipment.h"

#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"

namespace wuguan {

std::vector<Equipment> Equipment::Owned() {
  const DataManager data;
  std::vector<Equipment> owned;
  for (const PropertyEquipmentType& piece : data.GetEquipment()) owned.push_back({piece});
  for (Disciple* disciple : data.GetDisciple()) {
    for (const auto& [slot, piece] : disciple->GetEquipment()) owned.push_back({piece, disciple});
  }
  // Callers such as EquipmentForge::Sort dereference the table row, so pieces without one are
  // dropped here.
  std::erase_if(owned, [](const Equipment& entry) { return !entry.Type.GetEquipment(); });
  return owned;
}

std::vector<Equipment> Equipment::Forgeable() {
  std::vector<Equipment> pieces = Owned();
  std::erase_if(pieces, [](const Equipment& entry) { return entry.Type.Level >= kMostStars; });
  return pieces;
}

void Equipment::MoveToBag() const {
  if (const auto slot = Type.GetEquipmentType(); slot && Wearer) Wearer->RemoveEquipment(*slot, true);
}

}  // namespace wuguan
