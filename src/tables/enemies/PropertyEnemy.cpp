/*
 * Works out an opponent's power, luck curve, strongest stat and grade, and reads and fills its
 * skill slots. The manager's Derive writes the grade into each row as text and as a number, which
 * GetPinZhiInt later parses.
 */
#include "tables/enemies/PropertyEnemy.h"

#include <algorithm>
#include <array>

#include "engine/system/Text.h"
#include "frame/kit/DataEncryptManager.h"
#include "tables/skills/PropertySkill.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

struct SkillSlot {
  int Id;
  int Level;
};
// Pairs each skill column with its level column, so reading and filling use the same slot order.
constexpr std::array<SkillSlot, 3> kSkillSlots = {{{PropertyEnemy::kSkill1, PropertyEnemy::kSkillLevel1},
                                                   {PropertyEnemy::kSkill2, PropertyEnemy::kSkillLevel2},
                                                   {PropertyEnemy::kSkill3, PropertyEnemy::kSkillLevel3}}};

constexpr int kLuckOfCertainty = 200;

}  // namespace

int PropertyEnemy::GetPower() const { return GetWai() + GetNei() + GetQing(); }

float PropertyEnemy::GetPerfectPlay(int luckyAddition) const {
  const int luck = GetLucky() + luckyAddition;
  // Here the curve divides by zero, and below it would turn terrible luck into certain success.
  if (luck <= -kLuckOfCertainty) return 0;
  // The cast comes first to avoid integer division. A luck of 50 gives 50 * 200 / 250 / 100 = 0.4,
  // and 600 gives 1.5; luck between -200 and 0 gives a negative result.
  return static_cast<float>(luck) * kLuckOfCertainty / static_cast<float>(luck + kLuckOfCertainty) / 100;
}

int PropertyEnemy::GetPinZhiInt() const { return ParseNumber<int>(PinZhiInt()).value_or(0); }

std::string PropertyEnemy::GetMostPinZhi() const {
  const int most = std::max({GetWai(), GetNei(), GetQing()});
  if (GetWai() == most) return "外";
  return GetNei() == most ? "内" : "轻";
}

PropertyEnemy::SkillSlots PropertyEnemy::GetSkills() const {
  SkillSlots filled;
  for (const SkillSlot& slot : kSkillSlots) {
    // A blank slot is skipped together with its level, so Ids and Levels stay parallel, but an
    // index in them need not be the slot's number.
    if (IsBlank(Cell(slot.Id))) continue;
    filled.Ids.push_back(Cell(slot.Id));
    filled.Levels.push_back(IntCell(slot.Level));
  }
  return filled;
}

void PropertyEnemy::AddSkills(const RowList<PropertySkill>& skills, const std::vector<int>& levels) {
  // The shortest of the three lengths decides: five skills with two levels fill two slots, and the
  // third keeps what it held.
  for (size_t i = 0; i < std::min({kSkillSlots.size(), skills.size(), levels.size()}); ++i) {
    SetCell(kSkillSlots[i].Id, skills[i]->ID());
    SetCell(kSkillSlots[i].Level, DataEncryptManager::StringEncoder(levels[i]));
  }
}

void PropertyEnemy::AddTalents(const RowList<PropertyTalent>& talents, const std::vector<int>& levels) {
  std::vector<std::string> ids;
  for (const PropertyTalent* talent : talents) ids.push_back(talent->ID());
  SetTalents(ids);
  SetTalentLevels(levels);
}

PropertyEnemyManager::Grade PropertyEnemyManager::GetPinZhi(const PropertyEnemy& row) {
  static constexpr std::array kCounts = {"单", "双", "三"};
  static constexpr std::array kGrades = {"丁", "丙", "乙", "甲", "特", "神"};
  const std::array levels = {row.GetWaiPinZhi(), row.GetNeiPinZhi(), row.GetQingPinZhi()};
  const int best = std::ranges::max(levels);
  // The best level occurs one to three times, so the index stays within 0 to 2. Levels 4, 4 and 2
  // give 双, then 甲.
  std::string text = kCounts[std::ranges::count(levels, best) - 1];
  // A best level outside 1 to 6 has no name, so the text is the count word alone.
  if (best >= 1 && best <= std::ssize(kGrades)) text += kGrades[best - 1];
  return {text, best};
}

void PropertyEnemyManager::Derive() {
  for (Row& row : rows_) {
    const Grade grade = GetPinZhi(row);
    row.SetPinZhi(grade.Text);
    row.SetPinZhiInt(std::to_string(grade.MaxLevel));
  }
}

}  // namespace wuguan
