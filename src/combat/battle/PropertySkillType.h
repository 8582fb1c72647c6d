// A skill or talent at one level, as a battle uses it: what a fighter knows and, once granted, a buff.
#pragma once

#include <string>

namespace wuguan {

class PropertySkill;
class PropertyTalent;

// The numbers of these three are those of the skill and talent tables.
enum class SkillMoment { BattleOpens = 1, LastRound, RoundStarts, RoundSetUp, BoutStarts, BoutDecided };

enum class SkillCondition {
  Never,
  OwnPlace,
  OpponentPlace,
  OpponentElement,
  OwnElement,
  OpponentFocus,
  OwnFocus,
  Luck,
  Score,
  OpponentCareer,
  OwnCareer,
  Always,
};

enum class SkillEffect {
  RaiseWai = 1,
  RaiseNei,
  RaiseQing,
  RaiseLuck,
  StealScore,
  DrainWai,
  DrainNei,
  DrainQing,
  SpreadWai,
  SpreadNei,
  SpreadQing,
  WeakenWai,
  WeakenNei,
  WeakenQing,
  WeakenLuck,
};

struct PropertySkillType {
  // Skills number their conditions from 1 and talents from 101; any other code is never met.
  enum class Codes { OfSkills = 0, OfTalents = 100 };

  PropertySkillType() = default;
  PropertySkillType(int level, const PropertySkill& row, Codes codes = Codes::OfSkills);
  PropertySkillType(int level, const PropertyTalent& row);

  bool Weakens() const { return Effect >= SkillEffect::WeakenWai && Effect <= SkillEffect::WeakenLuck; }
  bool operator==(const PropertySkillType&) const = default;

  std::string Name;
  SkillMoment Moment{};
  SkillCondition Condition{};
  int ConditionParam = 0;
  SkillEffect Effect{};
  int Percent = 0;  // the chance of being granted
  int Params = 0;   // a percentage or a number of points, by effect
  int Times = 0;    // uses left
};

}  // namespace wuguan
