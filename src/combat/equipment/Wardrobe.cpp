/*
 * Finds what one disciple could put on, as single pieces or whole suits, and carries out the
 * change. Candidates and Suits give snapshots that name a piece's wearer, if any; Wear then uses
 * that wearer to take the piece off before dressing disciple_. A suit is worn by passing its three
 * parts through the single-piece Wear.
 */
#include "combat/equipment/Wardrobe.h"

#include <algorithm>

#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/records/ListEdits.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {

SuitChoice::Availability SuitChoice::Level() const {
  const auto missing = [](const Part& part) { return !part.Piece; };
  if (std::ranges::all_of(Parts, missing)) return Availability::Unowned;
  if (std::ranges::any_of(Parts, missing)) return Availability::Incomplete;
  // The checks run from worst to best, so a piece is dereferenced only once none is missing.
  const bool worn =
      std::ranges::any_of(Parts, [](const Part& part) { return part.Piece->Wearer != nullptr; });
  return worn ? Availability::Worn : Availability::InBag;
}

int Wardrobe::Power(const PropertyEquipmentType& piece) {
  // A piece without a slot is treated like ShenQi and counts 0.
  switch (piece.GetEquipmentType().value_or(EquipmentType::ShenQi)) {
    case EquipmentType::WuQi: return piece.GetWai();
    case EquipmentType::YiFu: return piece.GetNei();
    case EquipmentType::XieZi: return piece.GetQing();
    default: return 0;
  }
}

std::vector<Equipment> Wardrobe::Candidates(EquipmentType slot) const {
  if (slot == EquipmentType::ShenQi) return {};
  const DataManager data;
  const std::vector<PropertyEquipmentType> bag = data.GetEquipment(slot);
  const PropertyEquipmentType worn = disciple_.GetEquipment(slot);

  std::vector<Equipment> candidates;
  for (const PropertyEquipmentType& piece : bag) {
    if (piece != worn) candidates.push_back({piece});
  }
  for (Disciple* other : data.GetDisciple()) {
    const PropertyEquipmentType piece = other->GetEquipment(slot);
    if (other != &disciple_ && !piece.Empty() && !Contains(bag, piece)) candidates.push_back({piece, other});
  }
  std::ranges::stable_sort(candidates, std::greater(),
                           [](const Equipment& entry) { return Power(entry.Type); });
  return candidates;
}

void Wardrobe::Wear(const Equipment& piece) const {
  const auto slot = piece.Type.GetEquipmentType();
  // Putting on what the disciple already wears does nothing, which also lets a suit include parts
  // that are already in place.
  if (!slot || *slot == EquipmentType::ShenQi || piece.Wearer == &disciple_) return;
  piece.MoveToBag();
  disciple_.AddEquipment(*slot, piece.Type);
}

std::vector<SuitChoice> Wardrobe::Suits() const {
  const std::vector<Equipment> owned = Equipment::Owned();
  const auto part = [&](const std::string& id) {
    // Only the id is compared, not the level. Owned lists the bag first, so a bag piece wins over
    // a worn one.
    const auto piece =
        std::ranges::find(owned, id, [](const Equipment& entry) { return entry.Type.EquipmentID; });
    return SuitChoice::Part{id, piece == owned.end() ? std::nullopt : std::optional(*piece)};
  };

  const PropertyEquipmentPackage* current = disciple_.GetSuit();
  std::vector<SuitChoice> suits;
  for (const PropertyEquipmentPackage& suit : PropertyEquipmentPackageManager::Load().Rows()) {
    if (&suit != current)
      suits.push_back({&suit, {part(suit.WuID()), part(suit.YiID()), part(suit.XieID())}});
  }
  std::ranges::stable_sort(suits, {}, &SuitChoice::Level);
  return suits;
}

bool Wardrobe::Wear(const SuitChoice& suit) const {
  // Checked before anything is moved: Incomplete and Unowned lie above Worn, and past this point
  // the three pieces are certain to exist.
  if (suit.Level() > SuitChoice::Availability::Worn) {
    GameToolsSystem::Tip(ExcelTextType::LackEquipment);
    return false;
  }
  for (const EquipmentType slot : {EquipmentType::WuQi, EquipmentType::XieZi, EquipmentType::YiFu}) {
    Wear(*suit.Parts[static_cast<int>(slot)].Piece);
  }
  return true;
}

}  // namespace wuguan
