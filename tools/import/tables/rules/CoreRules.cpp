// Constants, items and reputation.

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/system/Text.h"
#include "import/tables/rules/Rules.h"
#include "tables/core/ConstType.h"
#include "tables/core/PropertyConst.h"
#include "tables/core/PropertyProperty.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/reputation/PropertyFunctionUnlock.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// The game tells what an item is from its id.
struct ItemFamily {
  // Both ends belong to the family. Kinds are compared by enum value, which is also the row's
  // position in the item table, so moving rows or enum names changes who belongs.
  Kind First;
  Kind Last;
  // The lowest and highest ids are both allowed.
  int LowestId;
  int HighestId;
  bool InOrder;  // The ids count up from the lowest.
};
constexpr std::array<ItemFamily, 7> kFamilies = {{
    {Kind::TongQian, Kind::CaiKuangJingYan, 1, 20, true},
    {Kind::CuSha, Kind::MuTan, 1000, 1099, false},
    {Kind::QingSiJian, Kind::DengTianXue, 1101, 1199, false},
    {Kind::HuoWu1, Kind::HuoWu10, 1500, 1599, false},
    {Kind::FanPinGaoLiang, Kind::JiPinLunvaleNian, 3001, 3030, true},
    {Kind::XiFengJuanLian, Kind::ZhuYueShenFa, 4000, 4099, false},
    {Kind::TaoHuaShan, Kind::YouXiaZhuanShuB10, 5000, 5099, false},
}};

// The six grades of an ingredient or wine share the picture of the first.
int PictureOf(int id) {
  // Id 3008 is 7 above the first, 7 % 6 is 1, so it shows picture 3007. Ids 3025 to 3030 all show
  // 3025. An id outside the range is its own picture.
  constexpr int kFirst = 3001, kLast = 3030, kGrades = 6;
  return id >= kFirst && id <= kLast ? id - (id - kFirst) % kGrades : id;
}

// Checks both ways: each ConstType needs a row, and each row needs a ConstType. A value must
// parse, because Checker::Constant would quietly read it as 0.
void Constants(Checker& check) {
  const auto constants = check.Of<PropertyConstManager>();
  for (const std::string_view key : NamesOf(ConstType{})) {
    constants.Require(constants->Find(key), fmt::format("the constant {} is missing", key));
  }
  for (const auto& row : constants) {
    constants.Require(EnumNamed<ConstType>(row.ConstKey()).has_value(), row, "ConstKey",
                      "is not a ConstType");
    constants.Require(ParseNumber<int>(row.ConstValue()).has_value(), row, "ConstValue",
                      "must be a whole number");
  }
}

void Items(Checker& check) {
  const auto items = check.Of<PropertyPropertyManager>();
  // A row's kind is its position, so one row too many or too few would shift the kinds after it.
  items.HasExactly(static_cast<int>(NamesOf(Kind{}).size()));
  items.Unique("Name");
  items.InRange({"ID"}, 1, 9999);  // A longer id could begin like those of a family.
  for (int position = 0; position < items->Count(); ++position) {
    const PropertyProperty& item = items->Rows()[position];
    const Kind kind{position};
    const int id = item.GetID();
    check.RequireSprite(items, item, "ID", fmt::format("Property_{}", PictureOf(id)));
    for (const ItemFamily& family : kFamilies) {
      if (kind < family.First || kind > family.Last) continue;
      // In an ordered family the offset fixes one id: the third kind from TongQian has offset 2
      // and must be 1 + 2 = 3, so low equals high. In the other families any id of the range will
      // do.
      const int low = family.LowestId + (family.InOrder ? position - static_cast<int>(family.First) : 0);
      const int high = family.InOrder ? low : family.HighestId;
      items.Require(id >= low && id <= high, item, "ID",
                    fmt::format("this row is {}, whose id must be from {} to {}", NameOf(kind), low, high));
    }
    // These parts have no range of their own, but must stay out of the others: 2000 passes, while
    // 1050 fails.
    const bool isArtefactPart = kind >= Kind::ShenChongBuJian1 && kind <= Kind::ShenChongBuJian40;
    const auto claims = [id](const ItemFamily& family) {
      return id >= family.LowestId && id <= family.HighestId;
    };
    items.Require(!isArtefactPart || std::ranges::none_of(kFamilies, claims), item, "ID",
                  "belongs to another family of items");
  }
}

void Reputation(Checker& check) {
  constexpr int kSlots = 5;
  const auto levels = check.Of<PropertyHonorLevelManager>();
  levels.HasAtLeast(20);
  levels.IdsCountUp();
  levels.Rises("Honor");
  levels.Positive({"TongQianTime"});
  levels.InRange({"CaiKuangTime"}, 10);
  // The least value comes from a constant, which reads as 0 if it is missing. Constants reports
  // that case.
  levels.InRange({"DiZiCountLv1"}, check.Constant(ConstType::Disciple1To2Target));
  levels.Covers("JumpBattle", 1, 1);
  // The slots grow from 1 to 5 along the levels. A level may repeat the number before it, but none
  // of the five may be left out.
  for (const std::string_view slots : {"ZhenPosition", "TalentPosition"}) {
    levels.InRange({slots}, 1, kSlots);
    levels.Covers(slots, 1, kSlots);
    levels.NeverFalls(slots);
  }
  for (const auto& level : levels) {
    levels.Require(level.GetID() != 1 || level.GetHonor() == 0, level, "Honor",
                   "the first level starts at 0");
    // Both numbers come from the same level, so four places in the line-up need a DiZiCountLv2 of
    // at least 4.
    levels.Require(level.GetDiZiCountLv2() >= level.GetZhenPosition(), level, "DiZiCountLv2",
                   "too few disciples to fill the line-up");
  }
}

void Unlocks(Checker& check) {
  const auto functions = check.Of<PropertyFunctionUnlockManager>();
  functions.HasExactly(unlock::kCount);
  functions.InRange({"ID"}, 1, unlock::kCount);
  functions.RefersTo({"HonorLevel"}, check.Of<PropertyHonorLevelManager>());
  // The level must be strictly higher: if disciples open at level 3, these functions can open at
  // level 4 at the earliest.
  for (const int id : {unlock::kLetters, unlock::kLadder, unlock::kHallEvents}) {
    const PropertyFunctionUnlock* function = functions->Find(id);
    if (!function) continue;
    functions.Require(function->GetHonorLevel() > check.UnlockLevel(unlock::kDisciples), *function,
                      "HonorLevel", "needs disciples, so it must open after them");
  }
}

}  // namespace

// The lookups read the workbook directly, so no rule here depends on another having run first.
void CheckCore(Checker& check) {
  Constants(check);
  Items(check);
  Reputation(check);
  Unlocks(check);
}

}  // namespace wuguan
