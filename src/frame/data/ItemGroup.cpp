/*
 * Sorts an item into its group by decoding the id and testing its length, then its first two
 * digits, and last the equipment range.
 */
#include "frame/data/ItemGroup.h"

#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"

namespace wuguan {
namespace {

constexpr int kFirstEquipment = 1101;
constexpr int kLastEquipment = 1199;
// The short ids are currencies and tokens: item 10 is no ore.
constexpr std::size_t kShortestGroupedId = 4;

}  // namespace

ItemGroup GroupOfItem(std::string_view id) {
  const std::string digits = DataEncryptManager::StringDecoder(id);
  if (digits.size() < kShortestGroupedId) return ItemGroup::Other;
  if (digits.starts_with("10")) return ItemGroup::Ore;
  if (digits.starts_with("15")) return ItemGroup::Goods;
  if (digits.starts_with("40")) return ItemGroup::InsightCard;
  if (digits.starts_with("50")) return ItemGroup::Gift;
  // Both ends of the range count, so 1101 and 1199 are equipment, while 11500 is not, although it
  // begins alike. Text that is no number becomes 0 and ends in Other.
  const int number = ParseNumber<int>(digits).value_or(0);
  return number >= kFirstEquipment && number <= kLastEquipment ? ItemGroup::Equipment : ItemGroup::Other;
}

}  // namespace wuguan
