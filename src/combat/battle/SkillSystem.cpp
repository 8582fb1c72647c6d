/*
 * Grants by copying: a skill that passes its moment, its condition and a percent roll is appended
 * to its owner's Buffs, and the battle code later spends that copy. The team overload runs the
 * same test fighter by fighter, in team order. Nothing is remembered between calls, so a skill can
 * be granted again whenever its moment comes round.
 */
#include "combat/battle/SkillSystem.h"

#include "tables/RandomSystem.h"

namespace wuguan {
namespace {

// The parameter of a condition that compares: 1 asks for at least as much as the other side, 2 for less.
int Standing(bool atLeastEqual) { return atLeastEqual ? 1 : 2; }

}  // namespace

void SkillSystem::TriggerTime(Fighter& owner, const Fighter* opponent, SkillMoment moment) const {
  for (const PropertySkillType& skill : owner.Skills) {
    // The roll comes last, so a random number is drawn only for a skill whose moment and condition
    // already hold.
    if (skill.Moment != moment || !Met(skill, owner, opponent)) continue;
    if (RandomSystem::RandomRange(static_cast<float>(skill.Percent))) owner.Buffs.push_back(skill);
  }
}

void SkillSystem::TriggerTime(Fighters& team, const Fighter* opponent, SkillMoment moment) const {
  for (Fighter& owner : team) TriggerTime(owner, opponent, moment);
}

bool SkillSystem::Met(const PropertySkillType& skill, const Fighter& owner, const Fighter* opponent) const {
  const int wanted = skill.ConditionParam;
  switch (skill.Condition) {
    using enum SkillCondition;
    case OwnPlace: return wanted == owner.Place;
    case OpponentPlace: return opponent && wanted == opponent->Place;
    case OwnElement: return wanted == owner.Element;
    case OpponentElement: return opponent && wanted == opponent->Element;
    // Focus() counts from 0 and the parameter from 1, so a parameter of 1 matches a Focus() of 0.
    case OwnFocus: return wanted == owner.Focus() + 1;
    case OpponentFocus: return opponent && wanted == opponent->Focus() + 1;
    case OwnCareer: return wanted == owner.Career;
    case OpponentCareer: return opponent && wanted == opponent->Career;
    case Luck: return opponent && wanted == Standing(owner.Luck >= opponent->Luck);
    case Score: {
      // Asked for afresh at each test, since the score moves between bouts. At 3:3 both sides
      // stand at 1, so a parameter of 2 fails for either.
      const BySide<int> score = realScore_();
      return wanted == Standing(score[owner.Team] >= score[Other(owner.Team)]);
    }
    case Always: return true;
    case Never: break;
  }
  return false;
}

}  // namespace wuguan
