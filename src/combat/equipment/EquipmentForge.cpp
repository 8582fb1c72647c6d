/*
 * Turns three equal pieces into one a level higher, working on a sorted copy of the owned pieces.
 * Choices are positions in cards_, so Compound clears them before it erases or sorts. Toggle
 * admits only pieces equal to those chosen, and Fill relies on Sort having put equal ones side by
 * side.
 */
#include "combat/equipment/EquipmentForge.h"

#include <algorithm>
#include <tuple>

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/equipment/PropertyEquipment.h"

namespace wuguan {

EquipmentForge::EquipmentForge()
    : cards_(Equipment::Forgeable()), capacity_(SaveSystem().LoadMine().CompoundCapacity) {
  Sort();
  // Cut after sorting: with 12 cards and a capacity of 10 the last two in order drop out. The max
  // guards against a negative size.
  if (std::ssize(cards_) > capacity_) cards_.resize(std::max(capacity_, 0));
}

bool EquipmentForge::BuyCapacity() {
  if (!DataManager().DeductProperty(PropertyPropertyType::YuanBao, kCapacityPrice)) {
    GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
    return false;
  }
  const SaveSystem saves;
  MineSave mine = saves.LoadMine();
  mine.CompoundCapacity += kCapacityStep;
  saves.SaveMine(mine);
  for (const auto dot : {RedPointTreeDetailType::EquipmentCast, RedPointTreeDetailType::EquipmentCompound})
    RedPoints::Refresh(RedPointTreeType::CastSwordMountain, dot);
  return true;
}

int EquipmentForge::EmptyMaterialNum() const {
  return static_cast<int>(std::ranges::count(materials_, std::optional<int>()));
}

bool EquipmentForge::Chosen(int card) const {
  return std::ranges::count(materials_, std::optional(card)) > 0;
}

bool EquipmentForge::Locked(int card) const {
  return std::ranges::any_of(materials_, [&](std::optional<int> chosen) {
    return chosen && cards_[*chosen].Type != cards_.at(card).Type;
  });
}

std::optional<PropertyEquipmentType> EquipmentForge::Result() const {
  if (EmptyMaterialNum() > 0) return std::nullopt;
  // Any slot would do, since Toggle refuses unequal pieces. Forgeable leaves out level 5 and
  // above, so the new level is at most 5.
  const PropertyEquipmentType& material = cards_[*materials_.front()].Type;
  return PropertyEquipmentType{material.EquipmentID, material.Level + 1};
}

void EquipmentForge::Toggle(int card) {
  if (Chosen(card)) {
    std::ranges::find(materials_, std::optional(card))->reset();
  } else if (!Locked(card) && EmptyMaterialNum() > 0) {
    *std::ranges::find(materials_, std::optional<int>()) = card;
  }
}

std::optional<int> EquipmentForge::FirstOfThree() const {
  for (int first = 0; first + kMaterials <= std::ssize(cards_); ++first) {
    if (cards_[first].Type == cards_[first + kMaterials - 1].Type) return first;
  }
  return std::nullopt;
}

bool EquipmentForge::Fill() {
  // Toggle would release a card already chosen, so the slots start empty; a failed fill therefore
  // also drops the earlier choice.
  materials_ = {};
  const std::optional<int> first = FirstOfThree();
  if (!first) {
    GameToolsSystem::Tip(ExcelTextType::LackSameEquipment);
    return false;
  }
  for (int card = *first; card < *first + kMaterials; ++card) Toggle(card);
  return true;
}

std::optional<PropertyEquipmentType> EquipmentForge::Compound() {
  const std::optional<PropertyEquipmentType> result = Result();
  if (!result) return std::nullopt;

  const DataManager data;
  for (std::optional<int>& card : materials_) {
    Equipment& material = cards_[*card];
    material.MoveToBag();
    data.RemoveEquipment(material.Type);
    // Blanked rather than erased, because the other slots still point at positions in cards_.
    material = {};
    card.reset();
  }
  data.AddEuipment(*result);
  TaskCounter::Refresh(TaskType::CompoundEquipment);

  std::erase_if(cards_, [](const Equipment& card) { return card.Type.Empty(); });
  // A result of level 4 can be material again; one of level 5 cannot and goes only to the bag.
  if (result->Level < Equipment::kMostStars) cards_.push_back({*result});
  Sort();
  return result;
}

void EquipmentForge::Sort() {
  std::ranges::stable_sort(cards_, {}, [](const Equipment& card) {
    const PropertyEquipment& row = *card.Type.GetEquipment();
    // Bag pieces come before worn ones of the same kind and level, so Fill uses them up first.
    return std::tuple(row.GetPinZhi(), row.Name(), card.Type.Level, card.Wearer != nullptr);
  });
}

}  // namespace wuguan
