/*
 * Answers how many trainees and seats there are from the save, the tables and the live roster, and
 * makes a raw recruit from random draws. It keeps no state of its own, so each answer is worked
 * out afresh.
 */
#include "disciples/recruiting/Recruiting.h"

#include "disciples/roster/DiscipleSystem.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/disciples/PropertyDiZiKongfuPinZhi.h"
#include "tables/disciples/PropertyDiZiName.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

namespace {

// The tier whose quota is read and whose trainees are spent. DiscipleSystem::Seats asks the same
// reputation table for tier 2.
constexpr int kTraineeTier = 1;

}  // namespace

int Recruiting::Trainees() { return SaveSystem().LoadDisciple().FristDiscipleNum; }

int Recruiting::TraineeCap() {
  return PropertyHonorLevelManager::Load().GetDiscipleNum(kTraineeTier, DataManager().GetReputation());
}

int Recruiting::TraineesNeeded() { return ExcelSystem::GetConstInt(ConstType::Disciple1To2Target); }

bool Recruiting::HasFreeSeat() {
  // ssize is signed like the int it is compared with. A roster of exactly Seats() disciples is
  // full.
  return std::ssize(DiscipleSystem::Instance().GetDisciples()) < DiscipleSystem::Seats();
}

bool Recruiting::SpendTrainees() {
  if (SaveSystem().DiscipleTrans(kTraineeTier, TraineesNeeded())) return true;
  GameToolsSystem::Tip(ExcelTextType::LackDisciple1Num);
  return false;
}

DiscipleData Recruiting::RollRecruit(bool isMan, const Encoded& element, int roll) {
  std::array<Encoded, 3> grades;
  // Three separate draws with the same roll number, so the grades may differ from one another. The
  // element plays no part in them.
  for (Encoded& grade : grades) grade = RandomSystem::GetPropertyDiZiKongfuPinZhi(roll)->ID();
  return DiscipleData::Create(Tools::GetRandomID(true), grades[0], grades[1], grades[2], isMan, element);
}

std::string Recruiting::RandomName(bool isMan) {
  const auto& names = PropertyDiZiNameManager::Load();
  const std::string surname = names.GetXing();
  return surname + (isMan ? names.GetManName() : names.GetWomamName());
}

}  // namespace wuguan
