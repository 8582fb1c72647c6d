/*
 * Builds disciples and works out their stats from the record, the tables and the worn equipment.
 * The three stat getters share one formula, Stat, and differ only in the StatColumns constant that
 * tells it which fields and table columns to read. Stat asks GetSuit for the equipment bonus, and
 * GetPower adds up the three finished stats. The getters store no result, so a change to the
 * record shows in the next call.
 */
#include "persistence/values/DiscipleData.h"

#include <algorithm>
#include <cmath>

#include "frame/kit/TimerSystem.h"
#include "persistence/records/ListEdits.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/disciples/PropertyDiZiKongfuJingJie.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/equipment/PropertyEquipmentPackage.h"

namespace wuguan {
namespace {

// Where one of the three stats is found in the record and in each table.
struct StatColumns {
  // Encoded id of a growth row. It selects a factor, while Insight below is itself the number that
  // gets added.
  Encoded DiscipleData::*Aptitude;
  Encoded DiscipleData::*Insight;
  EquipmentType Slot;
  int (PropertyDiZiKongfuLevel::*Base)() const;
  float (PropertyDiZiKongfuPinZhi::*AptitudeGrowth)() const;
  float (PropertyDiziCareer::*CareerGrowth)() const;
  int (PropertyDiZiKongfuJingJie::*Realm)() const;
  int (PropertyEquipmentType::*Piece)() const;
  // In whole percent: 50 makes the piece count one and a half times.
  int (PropertyEquipmentPackage::*SuitPercent)() const;
};

// Filled by position. Aptitude and Insight have the same type, so swapping them would still
// compile and give wrong stats.
constexpr StatColumns kWai = {&DiscipleData::WaiPinZhiID,
                              &DiscipleData::WaiZhenyi,
                              EquipmentType::WuQi,
                              &PropertyDiZiKongfuLevel::GetWai,
                              &PropertyDiZiKongfuPinZhi::GetWaiGrowth,
                              &PropertyDiziCareer::GetWaiGrowth,
                              &PropertyDiZiKongfuJingJie::GetWai,
                              &PropertyEquipmentType::GetWai,
                              &PropertyEquipmentPackage::GetWaiBai};
constexpr StatColumns kNei = {&DiscipleData::NeiPinZhiID,
                              &DiscipleData::NeiZhenyi,
                              EquipmentType::YiFu,
                              &PropertyDiZiKongfuLevel::GetNei,
                              &PropertyDiZiKongfuPinZhi::GetNeiGrowth,
                              &PropertyDiziCareer::GetNeiGrowth,
                              &PropertyDiZiKongfuJingJie::GetNei,
                              &PropertyEquipmentType::GetNei,
                              &PropertyEquipmentPackage::GetNeiBai};
constexpr StatColumns kQing = {&DiscipleData::QingPinZhiID,
                               &DiscipleData::QingZhenyi,
                               EquipmentType::XieZi,
                               &PropertyDiZiKongfuLevel::GetQing,
                               &PropertyDiZiKongfuPinZhi::GetQingGrowth,
                               &PropertyDiziCareer::GetQingGrowth,
                               &PropertyDiZiKongfuJingJie::GetQing,
                               &PropertyEquipmentType::GetQing,
                               &PropertyEquipmentPackage::GetQingBai};

// The enumerator's number is the index, so renumbering EquipmentType would change which stored
// piece each stat reads.
const PropertyEquipmentType& Worn(const DiscipleData& disciple, EquipmentType slot) {
  return disciple.Equipments[static_cast<std::size_t>(slot)];
}

// Single precision, in this order: the rounding decides where a stat is cut off.
int Stat(const DiscipleData& disciple, const StatColumns& stat) {
  // A missing level row leaves this at 0. The factors then have no effect, but realm, insight and
  // equipment still count.
  float value = 0;
  // Levels start at 1 and rows at 0, so level 1 reads row 0. Level 0 never reaches the table.
  if (const auto* level =
          disciple.Level >= 1 ? PropertyDiZiKongfuLevelManager::Load().At(disciple.Level - 1) : nullptr) {
    value = static_cast<float>((level->*stat.Base)());
  }
  // The factors come before the additions, so realm and insight are not scaled by growth. A
  // missing row acts as a factor of 1.
  if (const auto* aptitude = PropertyDiZiKongfuPinZhiManager::Load().Find(disciple.*stat.Aptitude)) {
    value *= (aptitude->*stat.AptitudeGrowth)();
  }
  if (const auto* career = PropertyDiziCareerManager::Load().Find(disciple.CareerID)) {
    value *= (career->*stat.CareerGrowth)();
  }
  if (DataEncryptManager::StringToIntDecoder(disciple.JingjieLevel) != 0) {
    const auto* realm = PropertyDiZiKongfuJingJieManager::Load().Find(disciple.JingjieLevel);
    if (realm) value += static_cast<float>((realm->*stat.Realm)());
  }
  value += static_cast<float>(DataEncryptManager::StringToIntDecoder(disciple.*stat.Insight));

  auto piece = static_cast<float>((Worn(disciple, stat.Slot).*stat.Piece)());
  if (const auto* suit = disciple.GetSuit()) {
    // The boosted piece is cut to a whole number before it is added. With 212.5 so far and a piece
    // of 33 at 50 percent, 49.5 becomes 49 and the stat is 261; without the cut it would be 262.
    piece = std::trunc((static_cast<float>((suit->*stat.SuitPercent)()) / 100 + 1) * piece);
  }
  // Goes through 64 bits because converting a float beyond the range of int directly to int is
  // undefined.
  return ClampToInt(static_cast<std::int64_t>(value + piece));
}

std::array<int, 3> Aptitudes(const DiscipleData& disciple) {
  return {DataEncryptManager::StringToIntDecoder(disciple.WaiPinZhiID),
          DataEncryptManager::StringToIntDecoder(disciple.NeiPinZhiID),
          DataEncryptManager::StringToIntDecoder(disciple.QingPinZhiID)};
}

}  // namespace

// Members not named here keep their declared defaults. Those named must stay in the order in which
// the struct declares them.
DiscipleData DiscipleData::Create(std::string id, Encoded waiPinZhiID, Encoded neiPinZhiID,
                                  Encoded qingPinZhiID, bool isMan, Encoded xingID) {
  const Encoded zero = DataEncryptManager::StringEncoder(0);
  return {.ID = std::move(id),
          .JingjieLevel = zero,
          .WaiPinZhiID = std::move(waiPinZhiID),
          .WaiZhenyi = zero,
          .NeiPinZhiID = std::move(neiPinZhiID),
          .NeiZhenyi = zero,
          .QingPinZhiID = std::move(qingPinZhiID),
          .QingZhenyi = zero,
          .IsMan = isMan,
          .XingID = std::move(xingID),
          .YouLiRemindTime = ExcelSystem::GetConstInt(ConstType::YouLiTime)};
}

// Sets the allowance rather than adding to it, so unused turns do not carry over. The date is not
// checked here: each call refills the allowance and asks for luck again.
void DiscipleData::DailyRefresh() {
  YouLiRemindTime = ExcelSystem::GetConstInt(ConstType::YouLiTime);
  Lucky = RandomSystem::GetDailyLucky();
  LuckyTime = TimerSystem::GetTimeStr();
}

int DiscipleData::GetWai() const { return Stat(*this, kWai); }

int DiscipleData::GetNei() const { return Stat(*this, kNei); }

int DiscipleData::GetQing() const { return Stat(*this, kQing); }

// Widening the first term makes the whole sum 64-bit, so three large stats cannot overflow. Each
// is already cut to a whole number: three stats of 10.6 give 30, not 31.
int DiscipleData::GetPower() const { return ClampToInt(std::int64_t{GetWai()} + GetNei() + GetQing()); }

int DiscipleData::GetPinZhi() const { return std::ranges::max(Aptitudes(*this)); }

std::string DiscipleData::GetPinZhiString() const {
  static constexpr std::array kCounts = {"单", "双", "三"};
  const int best = GetPinZhi();
  const auto* grade = PropertyDiZiKongfuPinZhiManager::Load().Find(best);
  // The best value comes from the same three numbers, so the count is 1 to 3 and the index 0 to 2.
  // Aptitudes 5, 5 and 3 give a count of 2 and the prefix "双". Without a matching grade row the
  // prefix stands alone.
  return kCounts[std::ranges::count(Aptitudes(*this), best) - 1] + (grade ? grade->Name() : std::string());
}

// Null unless all three slots are filled and a single row names all three pieces; two matching
// pieces earn nothing.
const PropertyEquipmentPackage* DiscipleData::GetSuit() const {
  if (std::ranges::any_of(Equipments, &PropertyEquipmentType::Empty)) return nullptr;
  const PropertyEquipmentPackage* lastMatch = nullptr;
  for (const PropertyEquipmentPackage& suit : PropertyEquipmentPackageManager::Load().Rows()) {
    if (suit.WuID() == Worn(*this, EquipmentType::WuQi).EquipmentID &&
        suit.YiID() == Worn(*this, EquipmentType::YiFu).EquipmentID &&
        suit.XieID() == Worn(*this, EquipmentType::XieZi).EquipmentID) {
      // The scan goes on after a match, so the last of several matching rows wins. Returning here
      // would pick the first instead.
      lastMatch = &suit;
    }
  }
  return lastMatch;
}

}  // namespace wuguan
