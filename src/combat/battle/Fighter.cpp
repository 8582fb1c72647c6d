/*
 * Copies a disciple or an opponent into the one form that fights use, with encoded numbers decoded
 * and skills looked up in the tables. A skill whose row is not found is left out silently. Place
 * and Buffs keep their defaults here.
 */
#include "combat/battle/Fighter.h"

#include <algorithm>

#include "persistence/values/DiscipleData.h"
#include "tables/enemies/PropertyEnemy.h"
#include "tables/skills/PropertySkill.h"

namespace wuguan {
namespace {

// On a disciple's own curve, luck / (luck + 100), a luck of 100 gives 0.5.
constexpr float kLuckOfEvenChance = 100;
// On the curve of ChanceOfLuck, a luck of 50 gives 0.4 and one of 200 gives 1.
constexpr float kLuckOfCertainty = 200;

void Learn(Fighter& fighter, const std::vector<std::string>& ids, const std::vector<int>& levels,
           PropertySkillType::Codes codes) {
  const auto& table = PropertySkillManager::Load();
  // Stops at the end of the shorter list, so an id without a level is not learned.
  for (std::size_t i = 0; i < std::min(ids.size(), levels.size()); ++i) {
    if (const PropertySkill* row = table.Find(ids[i])) fighter.Skills.emplace_back(levels[i], *row, codes);
  }
}

}  // namespace

// PerfectPlay is reckoned from Luck, so Luck must stay declared before it.
Fighter::Fighter(const DiscipleData& disciple)
    : Name(disciple.Name),
      Stats{disciple.GetWai(), disciple.GetNei(), disciple.GetQing()},
      Luck(DataEncryptManager::StringToFloatDecoder(disciple.Lucky)),
      PerfectPlay(Luck > 0 ? Luck / (Luck + kLuckOfEvenChance) : 0),
      Element(DataEncryptManager::StringToIntDecoder(disciple.XingID)),
      Career(DataEncryptManager::StringToIntDecoder(disciple.CareerID)),
      IsMan(disciple.IsMan),
      PinZhi(disciple.GetPinZhi()),
      PinZhiText(disciple.GetPinZhiString()) {
  for (const Skill& skill : disciple.Skills) {
    if (const PropertySkill* row = skill.GetSkill()) Skills.emplace_back(skill.Level, *row);
  }
}

// The delegated constructor adds the disciple's own skills first, which puts the talents behind
// them.
Fighter::Fighter(const DiscipleData& disciple, const std::vector<Skill>& talents) : Fighter(disciple) {
  for (const Skill& talent : talents) {
    if (const PropertyTalent* row = talent.GetTalent()) Skills.emplace_back(talent.Level, *row);
  }
}

Fighter::Fighter(const PropertyEnemy& row)
    : Team(Side::Rivals),
      Name(row.Name()),
      Stats{row.GetWai(), row.GetNei(), row.GetQing()},
      Luck(static_cast<float>(row.GetLucky())),
      PerfectPlay(row.GetPerfectPlay()),
      Element(row.GetWuXing()),
      Career(row.GetCareer()),
      PinZhi(row.GetPinZhiInt()),
      PinZhiText(row.PinZhi()) {
  const PropertyEnemy::SkillSlots slots = row.GetSkills();
  Learn(*this, slots.Ids, slots.Levels, PropertySkillType::Codes::OfSkills);
  // An opponent's talents are rows of the skill table.
  Learn(*this, row.Talents(), row.TalentLevels(), PropertySkillType::Codes::OfTalents);
}

Stat Fighter::Focus() const { return Stat(std::ranges::max_element(Stats) - Stats.begin()); }

// Luck above 200 gives more than 1, which a roll between 0 and 1 treats as certain. Zero or less
// gives 0, which also keeps the divisor positive.
float Fighter::ChanceOfLuck(float luck) {
  return luck > 0 ? luck * kLuckOfCertainty / (luck + kLuckOfCertainty) / 100 : 0;
}

// The range constructor builds each Fighter in place, so it can use the explicit constructor.
Fighters FightersOf(const std::vector<PropertyEnemy>& rows) { return Fighters(rows.begin(), rows.end()); }

int PowerOf(const Fighters& team) {
  int power = 0;
  for (const Fighter& fighter : team) power += fighter.GetPower();
  return power;
}

}  // namespace wuguan
