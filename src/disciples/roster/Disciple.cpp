/*
 * Keeps one disciple's record within limits, works out growth, luck and picture names from it, and
 * applies level and realm changes. A change to the stats follows one pattern: take GetProperty,
 * alter the record, save, then let DetectProperty toast the difference. Realm and luck are stored
 * encoded, so they are decoded on reading and encoded again on writing. Table rows are looked up
 * afresh by the record's IDs, and a lookup may find nothing.
 */
#include "disciples/roster/Disciple.h"

#include <fmt/format.h>

#include "combat/battle/FighterLook.h"
#include "disciples/roster/ITravelCycle.h"
#include "engine/system/Random.h"
#include "engine/system/Seam.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/RandomSystem.h"
#include "tables/disciples/PropertyDiZiKongfuJingJie.h"
#include "tables/disciples/PropertyDiZiKongfuLevel.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/disciples/PropertyDiziCareer.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {
namespace {

using Dot = RedPointTreeDetailType;

int Decode(const Encoded& value) { return DataEncryptManager::StringToIntDecoder(value); }

// A save may have been edited, or written when the tables were longer.
DiscipleData WithinLimits(DiscipleData record) {
  // Works on its own copy and returns it. The corrected values are in memory only until something
  // calls Save.
  constexpr int kTopSkillLevel = 5;
  constexpr int kMostStars = 5;
  record.Level = std::clamp(record.Level, 1, PropertyDiZiKongfuLevelManager::Load().Count());
  record.JingjieLevel =
      DataEncryptManager::StringEncoder(std::clamp(Decode(record.JingjieLevel), 0, Disciple::kTopRealm));
  for (Skill& skill : record.Skills) {
    // An empty slot is held at level 0 and a filled one at 1 to 5, so a stored 7 becomes 5 and a
    // stored 0 becomes 1.
    skill.Level = skill.Empty() ? 0 : std::clamp(skill.Level, 1, kTopSkillLevel);
  }
  for (PropertyEquipmentType& piece : record.Equipments) piece.Level = std::clamp(piece.Level, 0, kMostStars);
  return record;
}

// The column is a pointer to one of the table's getters, which lets the three growth methods share
// one lookup. An aptitude that the table does not hold counts as growth 1.
float Growth(const Encoded& aptitude, float (PropertyDiZiKongfuPinZhi::*column)() const) {
  const auto* grade = PropertyDiZiKongfuPinZhiManager::Load().Find(aptitude);
  return grade ? (grade->*column)() : 1;
}

// The direction is given by the text and the flag, so the amount is passed without its sign: a
// change of -5 uses the down text, false and 5. No change gives no toast.
void ReportChange(int change, ExcelTextType up, ExcelTextType down) {
  if (change == 0) return;
  GameToolsSystem::AmountTip(change > 0 ? up : down, change > 0, std::abs(change));
}

}  // namespace

Disciple::Disciple(DiscipleData record, bool inScene) : discipleData_(WithinLimits(std::move(record))) {
  DoAfterInGame(inScene);
}

// Runs from the constructor and again when the disciple enters the hall. A record without luck has
// not had its daily values yet, so it gets them and is saved. Travel resumes only in the scene,
// and only if a travel cycle is registered.
void Disciple::DoAfterInGame(bool inScene) {
  if (discipleData_.Lucky.empty()) {
    discipleData_.DailyRefresh();
    Save();
  }
  if (auto* travels = Seam<ITravelCycle>::Get(); travels && inScene) travels->Resume(*this);
}

// Does not save, because the values come from a record that is already stored.
void Disciple::TakeUpDailyReset(const DiscipleData& stored) {
  discipleData_.YouLiRemindTime = stored.YouLiRemindTime;
  discipleData_.Lucky = stored.Lucky;
  discipleData_.LuckyTime = stored.LuckyTime;
}

void Disciple::KeepTimesBehind(double now) {
  if (StoredTimes::KeepBehind(discipleData_, now)) Save();
}

void Disciple::Save() const { SaveSystem().SaveDiscipleData(discipleData_); }

int Disciple::Realm() const { return Decode(discipleData_.JingjieLevel); }

float Disciple::GetWaiGrowth() const {
  return Growth(discipleData_.WaiPinZhiID, &PropertyDiZiKongfuPinZhi::GetWaiGrowth);
}

float Disciple::GetNeiGrowth() const {
  return Growth(discipleData_.NeiPinZhiID, &PropertyDiZiKongfuPinZhi::GetNeiGrowth);
}

float Disciple::GetQingGrowth() const {
  return Growth(discipleData_.QingPinZhiID, &PropertyDiZiKongfuPinZhi::GetQingGrowth);
}

int Disciple::GetMostPinZhi() const {
  const std::array stats = {GetWai(), GetNei(), GetQing()};
  // max_element returns the first of equal values, so 30, 50, 50 gives 1.
  return static_cast<int>(std::ranges::max_element(stats) - stats.begin());
}

// The power is that of the whole formation. The 0 given to a disciple outside it doubles as the
// mark by which DetectProperty skips the power toast.
Disciple::Stats Disciple::GetProperty() const {
  const bool embattled = Contains(GameQueries::GetEmbattleDisciple(), this);
  return {GetWai(), GetNei(), GetQing(), embattled ? GameQueries::GetEmbattleDisciplePower() : 0};
}

// `before` has to be taken ahead of the change, or the differences come out as 0. Power going from
// 1150 to 1200 is toasted as 1200 with a gain of 50.
void Disciple::DetectProperty(const Stats& before) const {
  ReportChange(GetWai() - before.Wai, ExcelTextType::WaiUp, ExcelTextType::WaiDown);
  ReportChange(GetNei() - before.Nei, ExcelTextType::NeiUp, ExcelTextType::NeiDown);
  ReportChange(GetQing() - before.Qing, ExcelTextType::QingUp, ExcelTextType::QingDown);
  if (before.FormationPower == 0) return;
  const int power = GameQueries::GetEmbattleDisciplePower();
  GameToolsSystem::PowerTip(power, power - before.FormationPower);
}

float Disciple::GetLucky() const { return DataEncryptManager::StringToFloatDecoder(discipleData_.Lucky); }

// Luck 100 gives 100 / 200 = 0.5 and luck 300 gives 0.75, so the chance nears 1 without reaching
// it.
float Disciple::GetPerfectPlay() const {
  constexpr float kEvenChanceLuck = 100;
  return GetLucky() / (GetLucky() + kEvenChanceLuck);
}

// The curve levels off towards 200 percent. A total luck of 100 gives 20000 / 300 = 66.7 percent,
// or 0.667, and 200 gives exactly 1. Beyond that the result exceeds 1, so it is not bounded like
// the form above.
float Disciple::GetPerfectPlay(int luckyAddition) const {
  constexpr float kLimitPercent = 200;
  const float luck = GetLucky() + static_cast<float>(luckyAddition);
  return luck * kLimitPercent / (luck + kLimitPercent) / 100;
}

float Disciple::LuckRefresh(const PropertyWine& wine) {
  discipleData_.Lucky = RandomSystem::GetPrayLucky(wine);
  discipleData_.LuckyTime = TimerSystem::GetTimeStr();
  Save();
  return GetLucky();
}

// Draws anew on each call, so two calls may differ. Luck 49 gives something from 0 to 0.5, and the
// added 1 leaves a small chance even at luck 0.
float Disciple::GetLuckyEffect() const { return Random::Range(0.f, GetLucky() + 1) * 0.01f; }

const PropertyDiziCareer* Disciple::GetCareer() const {
  return PropertyDiziCareerManager::Load().Find(discipleData_.CareerID);
}

const PropertyWuXing* Disciple::GetWuXing() const {
  return PropertyWuXingManager::Load().Find(discipleData_.XingID);
}

const PropertyDiZiKongfuJingJie* Disciple::GetJingJie() const {
  // Realm 0 means that none has been reached, so no row is looked up.
  return Realm() == 0 ? nullptr : PropertyDiZiKongfuJingJieManager::Load().Find(Realm());
}

std::string Disciple::GetWuxingStr() const {
  const PropertyWuXing* element = GetWuXing();
  return element ? element->Name() : std::string();
}

std::string Disciple::GetPinZhiSprite() const { return fmt::format("PinZhi_{}", GetPinZhi()); }

// Two realms share a frame: 1 and 2 give 1, 9 and 10 give 5. Realm 0 gives 0 by integer division.
std::string Disciple::GetJingJieSprite() const { return fmt::format("JingJie_{}", (Realm() + 1) / 2); }

std::string Disciple::GetXingSprite() const { return fmt::format("WuXing_{}", Decode(discipleData_.XingID)); }

// Static and fed by a record, so that a recruit who is not on the roster yet can be pictured too.
std::string Disciple::LookOf(const DiscipleData& record) {
  return FighterLook::OfDisciple(Decode(record.CareerID), record.IsMan, record.Name);
}

void Disciple::UpdateLevel() {
  const Stats before = GetProperty();
  AudioManager::Instance().PlayEffect("Music_Upgrade");
  ++discipleData_.Level;
  Save();
  DetectProperty(before);
  TaskCounter::Refresh(TaskType::DiscipleLevelUp);
  RedPoints::Refresh(RedPointTreeType::Disciple, Dot::DiscipleUpdate, ID());
}

// Meant for a realm below the top. The step from 9 to 10 returns true, the one from 3 to 4 false.
// The dots of the three skill slots are refreshed along with that of the breakthrough.
bool Disciple::UpdateJingJie() {
  const Stats before = GetProperty();
  AudioManager::Instance().PlayEffect("Music_Upgrade");
  discipleData_.JingjieLevel = DataEncryptManager::StringEncoder(Realm() + 1);
  Save();
  DetectProperty(before);
  TaskCounter::Refresh(TaskType::DiscipleLevelBreak);
  for (const Dot dot : {Dot::DiscipleBreak, Dot::DiscipleSkill1, Dot::DiscipleSkill2, Dot::DiscipleSkill3}) {
    RedPoints::Refresh(RedPointTreeType::Disciple, dot, ID());
  }
  return Realm() == kTopRealm;
}

}  // namespace wuguan
