/*
 * Reads and changes item counts that the save holds as encoded text. A single gain writes one
 * count, while list gains and payments edit a copy of the whole map and hand it back in one save.
 * Money events and dot refreshes come after the save, because a broadcast runs its listeners at
 * once and they may read the counts. The group getters all filter the decoded list that
 * GetProperties builds.
 */
#include "frame/data/PropertyData.h"

#include <map>

#include "frame/data/ItemDots.h"
#include "frame/data/ItemGroup.h"
#include "frame/kit/EventCenter.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/Unlocks.h"
#include "tables/ExcelSystem.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// Returns the new count.
int Adjust(TextMap& counts, const std::string& id, std::int64_t change) {
  const Encoded* stored = counts.Find(id);
  // A missing id starts from 0. The sum is made in 64 bits, so it can't overflow before the clamp:
  // 2147483647 + 1 stays 2147483647.
  const int count = ClampToInt((stored ? DataEncryptManager::StringToIntDecoder(*stored) : 0) + change);
  counts.Set(id, DataEncryptManager::StringEncoder(count));
  return count;
}

void AnnounceMoney(const std::string& id) {
  if (id == ItemIdOf(Kind::TongQian)) EventCenter::Broadcast(EventType::ChangeMoney);
  if (id == ItemIdOf(Kind::YuanBao)) EventCenter::Broadcast(EventType::ChangeYuanBao);
}

std::vector<PropertyType> OnlyGroup(std::vector<PropertyType> stacks, ItemGroup group) {
  std::erase_if(stacks,
                [group](const PropertyType& stack) { return GroupOfItem(stack.PropertyID) != group; });
  return stacks;
}

}  // namespace

int PropertyData::GetPropertyNum(std::string_view id) const { return SaveSystem().LiveProperty().Count(id); }

bool PropertyData::PropertyEnough(const std::vector<PropertyType>& stacks) const {
  // Summed by id, as testing the stacks one by one would let 3 and 4 of an item pass with only 5
  // owned; the sum asks for 7. The views point into stacks, which outlives the map.
  std::map<std::string_view, std::int64_t> needed;
  for (const PropertyType& stack : stacks) needed[stack.PropertyID] += stack.Num;
  return std::ranges::all_of(needed,
                             [this](const auto& need) { return GetPropertyNum(need.first) >= need.second; });
}

void PropertyData::AddProperty(const std::string& id, int num) const {
  if (id.empty()) return;
  // Read before the save, since the unlocks take the count from both sides of the change.
  const int before = GetPropertyNum(id);
  const int after = ClampToInt(std::int64_t{before} + num);
  SaveSystem().SavePropertyCount(id, DataEncryptManager::StringEncoder(after));

  AnnounceMoney(id);
  if (id == ItemIdOf(Kind::WuGuanShengWang)) {
    EventCenter::Broadcast(EventType::ChangeReputation);
    Unlocks::ReputationRaised(before, after);
  }
  RefreshItemDots(id);
}

void PropertyData::AddProperties(const std::vector<PropertyType>& stacks) const {
  // front() below needs at least one stack.
  if (stacks.empty()) return;
  TextMap counts = GetPropertiesData();
  for (const PropertyType& stack : stacks) Adjust(counts, stack.PropertyID, stack.Num);
  SaveSystem().SaveProperty(std::move(counts));
  RefreshItemDots(stacks.front().PropertyID);
}

bool PropertyData::DeductProperty(const std::string& id, int num) const {
  return DeductProperty({PropertyType(id, num)});
}

// One write for the whole list, so that a price is never half paid.
bool PropertyData::DeductProperty(const std::vector<PropertyType>& stacks) const {
  if (!PropertyEnough(stacks)) return false;
  TextMap counts = GetPropertiesData();
  std::vector<std::string> spent;
  for (const PropertyType& stack : stacks) {
    if (stack.Num <= 0) continue;
    // An item spent to 0 leaves the map, so GetProperties no longer lists it. With 7 owned, paying
    // 3 and then 4 of it goes 7, 4, 0, and the second step removes it.
    if (Adjust(counts, stack.PropertyID, -stack.Num) == 0) counts.Remove(stack.PropertyID);
    spent.push_back(stack.PropertyID);
  }
  if (spent.empty()) return true;

  SaveSystem().SaveProperty(std::move(counts));
  for (const std::string& id : spent) {
    AnnounceMoney(id);
    RefreshItemDots(id);
  }
  return true;
}

std::vector<PropertyType> PropertyData::GetGoods() const {
  return OnlyGroup(GetProperties(), ItemGroup::Goods);
}

std::vector<PropertyType> PropertyData::GetMines() const {
  return OnlyGroup(GetProperties(), ItemGroup::Ore);
}

std::vector<PropertyType> PropertyData::GetZhenyis() const {
  return OnlyGroup(GetProperties(), ItemGroup::InsightCard);
}

std::vector<PropertyType> PropertyData::GetProperties() const {
  std::vector<PropertyType> stacks;
  for (const auto& [id, count] : GetPropertiesData())
    stacks.emplace_back(id, DataEncryptManager::StringToIntDecoder(count));
  return stacks;
}

const TextMap& PropertyData::GetPropertiesData() const { return SaveSystem().LiveProperty().PropertyDatas; }

}  // namespace wuguan
